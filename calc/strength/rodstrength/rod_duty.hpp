// What the checks of all the rod's parts share.
//
// In all of them a zero divisor skips its quantity: a result keeps its `previous` value, a working quantity is 0.
#pragma once

#include "calc/strength/fatigue.hpp"
#include "calc/strength/piston_group.hpp"

namespace enginecalc::strength {

struct RodDuty {
    double bore;               ///< D, mm
    double stroke;             ///< S, mm
    double rated_speed;        ///< n н, 1/min
    double idle_speed;         ///< n хх, the maximum, 1/min
    double rod_ratio;          ///< λ
    double ambient_pressure;   ///< p0, MPa
    double peak_pressure;      ///< pzд, MPa
    double peak_angle;         ///< φ(pzд), crank angle, degrees
    double residual_pressure;  ///< pr, MPa
    double piston_mass;        ///< mп, of the piston group, kg
    double rod_mass;           ///< mш, kg
    double centre_ratio;       ///< lшк/lш

    double elastic_modulus;  ///< Еш, MPa
    double poisson_ratio;    ///< μш
    double expansion;        ///< αш, 1/K
    double elastic_limit;    ///< σв ш, MPa
    Endurance bending;
    Endurance tension;

    Reciprocation rated() const { return {stroke, rod_ratio, rated_speed}; }
    Reciprocation idle() const { return {stroke, rod_ratio, idle_speed}; }

    /// Of a pressure in MPa on the piston, MN.
    double gas_force(double pressure) const { return pressure * mm2_to_m2(circle_area(bore)); }
    double peak_gas_force() const { return gas_force(peak_pressure - ambient_pressure); }
};

}  // namespace enginecalc::strength
