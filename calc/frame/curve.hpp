#pragma once

#include <array>
#include <span>

namespace enginecalc {

/// Degrees of crank angle in the working cycle: 0 is top dead centre before cylinder 1's intake, 360 its firing one.
inline constexpr int cycle_degrees = 720;

/// One value for each degree of the cycle.
using Curve = std::array<float, cycle_degrees>;

/// The same with the point at 720°.
using ClosedCurve = std::array<float, cycle_degrees + 1>;

/// The running maximum and minimum of a quantity, each with the first angle at which it is reached.
/// The maximum starts just above zero, so a quantity that is never positive has the maximum 0.
struct Extremes {
    float max = 8.43e-37F;
    float min = 3.37e38F;
    int angle_of_max = 0;
    int angle_of_min = 0;

    constexpr void include(float value, int angle = 0) {
        if (value > max) {
            max = value;
            angle_of_max = angle;
        }
        if (value < min) {
            min = value;
            angle_of_min = angle;
        }
    }
};

constexpr Extremes extremes_of(std::span<const float> curve) {
    Extremes extremes;
    for (int angle = 0; float value : curve) extremes.include(value, angle++);
    return extremes;
}

constexpr double mean_of(std::span<const float> curve) {
    double sum = 0;
    for (float value : curve) sum += value;
    return sum / static_cast<double>(curve.size());
}

}  // namespace enginecalc
