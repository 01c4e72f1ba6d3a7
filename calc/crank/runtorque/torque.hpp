// The torque that builds up along the crankshaft from its free end to the flywheel.
#pragma once

#include <vector>

#include "calc/frame/curve.hpp"
#include "calc/frame/layout.hpp"

namespace enginecalc::crank {

/// N·m
struct Torque {
    Curve curve;
    Extremes extremes;  ///< without their angles
    double mean;

    /// μ, the swing over the mean; 0 without a mean torque.
    double non_uniformity() const { return mean == 0 ? 0 : (extremes.max - extremes.min) / mean; }
};

struct CrankTorques {
    Torque pin;      ///< Mшш
    Torque journal;  ///< Mкш, on the main journal behind the crank
};

/// `tangential` holds each cylinder's force T, kN; `crank_radius` is in mm; `efficiency` is the mechanical one.
/// The last journal carries the engine's torque.
std::vector<CrankTorques> running_torques(Layout layout, std::span<const Curve> tangential, double crank_radius,
                                          double efficiency);

}  // namespace enginecalc::crank
