/*
 * Reduces stress curves to their extremes over the cycle and a safety factor. Each check finishes
 * judging, then calls `take` once with the curve it judged, so a caller can match the calls to its
 * checks by order.
 */
#include "calc/strength/stress_check.hpp"

#include <algorithm>
#include <cmath>

namespace enginecalc::strength {

namespace {

StressCheck judged_cycle(const Curve& stress, const StressRaisers& section, const Endurance& material) {
    const auto [min, max] = std::ranges::minmax(stress);
    const StressCycle cycle{max, min};
    return {cycle, cycle, safety_factor(cycle, section, material)};
}

}  // namespace

StressCheck check_stress(const Curve& stress, const StressRaisers& section, const Endurance& material,
                         const TakeStress& take) {
    const StressCheck check = judged_cycle(stress, section, material);
    take(stress);
    return check;
}

StressCheck check_worse_side(const SideStresses& stresses, const StressRaisers& section, const Endurance& material,
                             const TakeStress& take) {
    const auto whole_mean = [](const StressCycle& cycle) { return std::trunc(std::abs(cycle.mean())); };
    StressCheck check = judged_cycle(stresses[0], section, material);
    const auto [min, max] = std::ranges::minmax(stresses[1]);
    const StressCycle second{max, min};
    // Whole MPa of the mean's size decide: 41.9 against -42.1 compares 41 with 42 and picks the
    // second side, while 42.1 against 42.9 ties and keeps the first.
    const bool second_is_worse = whole_mean(second) > whole_mean(check.judged);
    if (second_is_worse) {
        // `first_side` keeps the first side's extremes, so the two cycles can now differ.
        check.judged = second;
        check.safety = safety_factor(second, section, material);
    }
    take(stresses[second_is_worse ? 1 : 0]);
    return check;
}

}  // namespace enginecalc::strength
