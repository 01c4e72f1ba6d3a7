// What thermal and indicator share: one cylinder's pressure curve, handed to all cylinders in their firing order.
#pragma once

#include "calc/frame/firing_order.hpp"

namespace enginecalc::process {

/// Of an angle counted from a dead centre, degrees.
inline constexpr Limit within_a_stroke = strictly_between(-180, 180);

/// The piston's distance from top dead centre over the crank radius, at a crank angle in degrees.
double relative_travel(double angle, double rod_ratio);

/// The curve of a cylinder that fires `firing_angle` degrees (0 to 720, rounded up) after the one given.
Curve delayed(const Curve& curve, double firing_angle);

/// Stores the abscissa of the pressure curves.
void write_crank_angles(Run& run);

}  // namespace enginecalc::process
