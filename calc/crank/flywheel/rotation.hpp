// The inertia that keeps the crankshaft's speed within bounds, and the speed variation that it leaves.
#pragma once

#include "calc/frame/curve.hpp"

namespace enginecalc::crank {

struct FlywheelInput {
    double rated_speed;     ///< nн, 1/min
    double non_uniformity;  ///< δ, required at the rated speed
    double flywheel_share;  ///< r, of the flywheel in Jo, %
    double diameter;        ///< Dм of the rim, mm
};

struct FlywheelSize {
    float engine_inertia;    ///< Jo of all moving masses, kg·m²
    float flywheel_inertia;  ///< Jм, kg·m²
    float mass;              ///< Mм, all of it in the rim, kg
};

/// `torque` is the engine's at the rated speed, N·m.
FlywheelSize size_flywheel(const FlywheelInput& in, const Curve& torque);

/// Angular speeds in rad/s.
struct Rotation {
    Curve omega;            ///< ω over the cycle
    Extremes extremes;      ///< ωmax, ωmin
    double mean;            ///< ω' of the curve
    double non_uniformity;  ///< δ
};

/// The shaft works against a constant load of `mean_torque`, N·m, and passes the torque's peak at `speed`, 1/min.
Rotation integrate_rotation(const Curve& torque, double mean_torque, double speed, double engine_inertia);

/// Vокр in m/s, at a speed in 1/min.
double rim_speed(const FlywheelInput& in, double speed);

}  // namespace enginecalc::crank
