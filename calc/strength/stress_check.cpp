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
    const auto whole_mean = [](const StressCheck& check) { return std::trunc(std::abs(check.judged.mean())); };
    const StressCheck first = check_stress(stresses[0], section, material);
    StressCheck second = check_stress(stresses[1], section, material);
    second.first_side = first.judged;
    return whole_mean(second) > whole_mean(first) ? second : first;
}

}  // namespace enginecalc::strength
