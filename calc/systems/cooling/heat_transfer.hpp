// The way of the heat from the coolant through tube wall and fins to the air.
#pragma once

#include "calc/systems/coolant_path.hpp"
#include "calc/systems/cooling/radiator.hpp"

namespace enginecalc::systems {

struct HeatTransfer {
    double coolant_conductivity;  ///< λж, W/(m·K)
    double air_conductivity;      ///< λв, W/(m·K)
    double coolant_side;          ///< αж from the coolant to the wall, W/(m²·K)
    double air_side;              ///< αв from the surface to the air, W/(m²·K)
    double fin_efficiency;        ///< ηр
    double surface_efficiency;    ///< ηо of fins and tubes together
    double achieved;              ///< K that the core gives, per cooling surface, W/(m²·K)
    double needed;                ///< Kт that the heat balance asks for, W/(m²·K)
};

/// Nu of the flow in a flat tube: laminar, transitional or turbulent.
double coolant_nusselt(double reynolds);

HeatTransfer heat_transfer(const Radiator& radiator, const CoolantFlow& coolant, const AirPath& air,
                           const ChannelFlow& channel);

}  // namespace enginecalc::systems
