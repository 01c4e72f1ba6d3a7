#pragma once

#include "calc/frame/units.hpp"

namespace enginecalc::crank {

/// In N, of a mass in kg that turns on a radius in mm at ω in rad/s.
constexpr double centrifugal_force(double mass, double radius, double omega) {
    return mass * mm_to_m(radius) * square(omega);
}

}  // namespace enginecalc::crank
