// The axial fan of the cooling system.
#pragma once

#include "calc/systems/air_path.hpp"
#include "calc/systems/rated_point.hpp"

namespace enginecalc::systems {

struct FanDesign {
    double drive_ratio;   ///< iв, the fan's speed over the crankshaft's; 0: the same speed, no share of power counted
    double diameter;      ///< Dв, mm
    double hub_diameter;  ///< dвт, mm
    double blades;        ///< zл
    double blade_width;   ///< bл, mm
    double blade_angle;   ///< θл to the air flow, degrees
    double efficiency;    ///< ηв
};

struct FanDuty {
    double speed;               ///< nв, 1/min
    double tip_speed;           ///< Uв, m/s
    double air_flow;            ///< Vв through the fan, m³/s
    double Vvt;                 ///< Vвт, the theoretical air flow through the radiator, m³/s
    double power;               ///< Nв, kW
    double power_share;         ///< of the engine's, %
    double pressure;            ///< Hвв that the fan develops, Pa
    double network_resistance;  ///< Hвс that it has to overcome, Pa
    double air_viscosity;       ///< νв, m²/s
};

/// `drag` is ζ of the radiator.
FanDuty fan_duty(const FanDesign& fan, const RatedPoint& engine, const AirPath& path, double drag);

}  // namespace enginecalc::systems
