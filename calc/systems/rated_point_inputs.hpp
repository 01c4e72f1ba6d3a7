/*
 * Binds the engine's rated speed and power to their project identifiers; both must be positive.
 */
#pragma once

#include "calc/frame/binding.hpp"
#include "calc/systems/rated_point.hpp"

namespace enginecalc::systems {

inline constexpr Binding<RatedPoint> rated_point_inputs[] = {
    {"AB0004", &RatedPoint::speed, positive},
    {"BA0069", &RatedPoint::power, positive},
};

}  // namespace enginecalc::systems
