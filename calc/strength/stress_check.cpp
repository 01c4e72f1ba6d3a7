#include "calc/strength/stress_check.hpp"

#include <algorithm>
#include <cmath>

namespace enginecalc::strength {

StressCheck check_stress(const Curve& stress, const StressRaisers& section, const Endurance& material) {
    const auto [min, max] = std::ranges::minmax(stress);
    const StressCycle cycle{max, min};
    return {cycle, cycle, stress, safety_factor(cycle, section, material)};
}

StressCheck check_worse_side(const SideStresses& stresses, const StressRaisers& section, const Endurance& material) {
    const auto whole_mean = [](const StressCycle& cycle) { return std::trunc(std::abs(cycle.mean())); };
    // Only the curve of the side judged is copied.
    StressCheck check = check_stress(stresses[0], section, material);
    const auto [min, max] = std::ranges::minmax(stresses[1]);
    if (const StressCycle second{max, min}; whole_mean(second) > whole_mean(check.judged)) {
        check.judged = second;
        check.stress = stresses[1];
        check.safety = safety_factor(second, section, material);
    }
    return check;
}

}  // namespace enginecalc::strength
