// The extremes of whole curves.
#pragma once

#include "calc/frame/curve.hpp"

namespace enginecalc::crank {

/// As `Extremes::include` of every value, but without their angles, which stay as they are.
void include_values(Extremes& extremes, std::span<const float> values);

/// As `extremes_of`, but without the angle of the minimum.
Extremes extremes_and_angle_of_max(std::span<const float> values);

}  // namespace enginecalc::crank
