#include "calc/crank/extremes.hpp"

#include <algorithm>

namespace enginecalc::crank {

void include_values(Extremes& extremes, std::span<const float> values) {
    // Four lanes take every fourth value, which lets them run side by side. That finds the same extremes, bit for bit:
    // each lane skips a NaN as the comparisons do, and of several values equal to an extreme, all have the same bits
    // but for +0 and -0. An extreme of zero is therefore found once more, value by value, as the first zero reached.
    constexpr std::size_t lanes = 4;
    std::array<float, lanes> max;
    std::array<float, lanes> min;
    max.fill(extremes.max);
    min.fill(extremes.min);
    const auto include = [&](std::size_t lane, float value) {
        max[lane] = value > max[lane] ? value : max[lane];
        min[lane] = value < min[lane] ? value : min[lane];
    };
    std::size_t at = 0;
    for (; at + lanes <= values.size(); at += lanes) {
        for (std::size_t lane = 0; lane < lanes; ++lane) include(lane, values[at + lane]);
    }
    for (; at < values.size(); ++at) include(0, values[at]);
    const Extremes start = extremes;
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        extremes.max = max[lane] > extremes.max ? max[lane] : extremes.max;
        extremes.min = min[lane] < extremes.min ? min[lane] : extremes.min;
    }
    if (extremes.max != 0 && extremes.min != 0) return;
    extremes = start;
    for (float value : values) {
        extremes.max = value > extremes.max ? value : extremes.max;
        extremes.min = value < extremes.min ? value : extremes.min;
    }
}

Extremes extremes_and_angle_of_max(std::span<const float> values) {
    Extremes extremes;
    include_values(extremes, values);
    // The maximum is first taken at the first value equal to it, unless no value exceeds the one it starts with.
    if (extremes.max > Extremes{}.max) {
        extremes.angle_of_max = static_cast<int>(std::ranges::find(values, extremes.max) - values.begin());
    }
    return extremes;
}

}  // namespace enginecalc::crank
