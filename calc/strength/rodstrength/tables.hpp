/*
 * Gathers the inputs of the connecting rod checks and their results, so that one call can report
 * both; the duty is the one input without a result of its own.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/rodstrength/big_end.hpp"
#include "calc/strength/rodstrength/shank.hpp"
#include "calc/strength/rodstrength/small_end.hpp"

namespace enginecalc::strength {

struct RodDesign {
    RodDuty duty;
    SmallEnd small_end;
    BigEnd big_end;
    Shank shank;
    RodBolts bolts;
};

struct RodStrength {
    SmallEndStrength small_end;
    CapStrength cap;
    ShankStrength shank;
    BoltStrength bolts;
};

void report_rod_strength(Report& report, const RodDesign& in, const RodStrength& out);

}  // namespace enginecalc::strength
