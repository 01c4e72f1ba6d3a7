// From the extremes of the series to axes with round steps, and to the margins that their numbers need.
#pragma once

#include "apps/plotex/diagram.hpp"

namespace enginecalc::plotex {

/// Derives the axes and margins of a diagram whose series have been fetched. Every axis in use gets at least one
/// interval, whatever its limits are.
void scale_diagram(MyDiagram& diagram);

/// The number at an axis's tick, with as many decimals as its step needs.
std::string tick_text(const Axis& axis, int tick);

/// Y1 and Y3 stand to the left of the plot, Y2 and Y4 to the right.
constexpr bool is_on_left(int axis) {
    return axis % 2 == 1;
}

}  // namespace enginecalc::plotex
