#include "calc/systems/cooling/heat_transfer.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/systems/fluids.hpp"

namespace enginecalc::systems {
namespace {

/// A fin is heated from the tubes at both its ends, so each half works as a rod with an insulated tip.
double fin_efficiency(const CoreDesign& design, const AirPath& air, double air_side) {
    const double span = design.type == CoreType::tube_and_plate ? air.gap() : design.ribbon_length;
    const double m =
        mm_to_m(span / 2) * std::sqrt(2 * air_side / (design.conductivity * mm_to_m(design.fin_thickness)));
    return std::tanh(m) / m;
}

}  // namespace

double coolant_nusselt(double reynolds) {
    if (reynolds <= 3400) return 0.0010005 * std::pow(reynolds, 1.18);
    if (reynolds < 5000) return 2.19e-5 * std::pow(reynolds, 1.65);
    return 0.0316 * std::pow(reynolds, 0.8);
}

HeatTransfer heat_transfer(const Radiator& radiator, const CoolantFlow& coolant, const AirPath& air,
                           const ChannelFlow& channel) {
    const auto& [task, design, balance, core] = radiator;
    HeatTransfer out;
    out.coolant_conductivity = coolant_properties(task.coolant_density, balance.coolant_mean).conductivity;
    out.coolant_side = coolant_nusselt(coolant.reynolds) * out.coolant_conductivity / coolant.diameter;
    out.air_conductivity = air_conductivity(balance.air_mean);
    out.air_side = air_nusselt(design.type, air, channel.reynolds) * out.air_conductivity / channel.diameter;

    out.fin_efficiency = fin_efficiency(design, air, out.air_side);
    out.surface_efficiency = 1 - (1 - design.assembly_quality * out.fin_efficiency) * (1 - 1 / core.finning);

    // Thermal resistances in series; the inner two act on a surface smaller by the finning ratio.
    const double inner = 1 / out.coolant_side + mm_to_m(design.tube_wall) / design.conductivity;
    const double outer = 1 / (out.air_side * out.surface_efficiency);
    out.achieved = 1 / (inner * core.finning + outer);
    out.needed = kw_to_w(task.heat) * design.assembly_quality / (core.cooling_surface * balance.temperature_head);
    return out;
}

}  // namespace enginecalc::systems
