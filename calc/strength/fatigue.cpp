/*
 * Rates a stress cycle against fatigue or yielding, whichever the ratio of amplitude to mean
 * stress calls for.
 */
#include "calc/strength/fatigue.hpp"

#include <cmath>

#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {

double fatigue_threshold(const Endurance& material) {
    // At this ratio both formulas in safety_factor agree. Limits of 300 and 600 MPa with a
    // sensitivity of 0.1 give 240 / 300 = 0.8.
    return quotient(material.fatigue_limit - material.mean_sensitivity * material.yield_limit,
                    material.yield_limit - material.fatigue_limit);
}

double safety_factor(StressCycle cycle, const StressRaisers& section, const Endurance& material, double threshold) {
    const double mean = std::abs(cycle.mean());
    const double amplitude =
        std::abs(cycle.amplitude()) * quotient(section.concentration, section.scale * section.surface);
    return amplitude > threshold * mean ? quotient(material.fatigue_limit, amplitude + material.mean_sensitivity * mean)
                                        : quotient(material.yield_limit, amplitude + mean);
}

double safety_factor(StressCycle cycle, const StressRaisers& section, const Endurance& material) {
    return safety_factor(cycle, section, material, fatigue_threshold(material));
}

double combined_safety(double normal_safety, double shear_safety) {
    // The result is below either factor: 3 and 4 combine to 12 / 5 = 2.4.
    return quotient(normal_safety * shear_safety, std::hypot(normal_safety, shear_safety));
}

}  // namespace enginecalc::strength
