#pragma once

#include "calc/frame/families.hpp"
#include "calc/frame/run.hpp"

namespace enginecalc {

/// Degrees after cylinder 1, for every cylinder.
inline std::vector<double> read_firing_angles(Run& run, int cylinders) {
    std::vector<double> angles{0};
    for (int cylinder = 2; cylinder <= cylinders; ++cylinder) {
        angles.push_back(run.read_value(firing_angle_id(cylinder), between(0, cycle_degrees)));
    }
    return angles;
}

}  // namespace enginecalc
