/*
 * Reads endurance data and stress raisers under limits chosen by a mode, which either refuses
 * zeros or lets them through.
 */
#include "calc/strength/fatigue_inputs.hpp"

namespace enginecalc::strength {

Endurance read_endurance(Run& run, const EnduranceIds& ids, ZeroDivisors zeros) {
    const bool strict = zeros == ZeroDivisors::refused;
    const bool has_strength = strict || run.read_value(ids.fatigue_limit) > 0;
    // With zeros skipped, the yield limit may be zero only together with the fatigue limit; a
    // fatigue limit above zero still demands a positive one.
    const float yield_limit = run.read_value(ids.yield_limit, has_strength ? positive : non_negative);
    const Limit under_yield = strict ? strictly_between(0, yield_limit) : between(0, yield_limit);
    return {run.read_value(ids.fatigue_limit, under_yield), yield_limit,
            run.read_value(ids.mean_sensitivity, non_negative)};
}

StressRaisers read_stress_raisers(Run& run, const StressRaiserIds& ids, ZeroDivisors zeros) {
    const Limit limit = zeros == ZeroDivisors::refused ? positive : non_negative;
    return {run.read_value(ids.concentration, limit), run.read_value(ids.scale, limit),
            run.read_value(ids.surface, limit)};
}

}  // namespace enginecalc::strength
