/*
 * Gives the piston travel in closed form, shifts a curve cyclically by whole degrees, and stores
 * the angles 0, 1, 2 and so on.
 */
#include "calc/process/cylinders.hpp"

#include <cmath>
#include <numeric>

#include "calc/frame/units.hpp"

namespace enginecalc::process {

double relative_travel(double angle, double rod_ratio) {
    const double cosine = std::cos(radians(angle));
    return 1 - cosine + rod_ratio / 2 * (1 - square(cosine));
}

Curve delayed(const Curve& curve, double firing_angle) {
    Curve shifted;
    // At 120.4 the shift is 121, so the value at index 0 moves to 121 and the last 121 values wrap
    // round to the front.
    std::ranges::rotate_copy(curve, curve.end() - static_cast<int>(std::ceil(firing_angle)), shifted.begin());
    return shifted;
}

void write_crank_angles(Run& run) {
    Curve angles;
    std::iota(angles.begin(), angles.end(), 0.0F);
    run.write_array("ARGO01", angles);
}

}  // namespace enginecalc::process
