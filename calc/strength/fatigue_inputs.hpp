// Reads what a safety factor needs.
#pragma once

#include "calc/frame/run.hpp"
#include "calc/strength/fatigue.hpp"

namespace enginecalc::strength {

/// Whether a program accepts the inputs that make a divisor of the safety factor zero.
enum class ZeroDivisors { refused, skipped };

struct EnduranceIds {
    Identifier fatigue_limit;
    Identifier yield_limit;
    Identifier mean_sensitivity;
};

struct StressRaiserIds {
    Identifier concentration;
    Identifier scale;
    Identifier surface;
};

Endurance read_endurance(Run& run, const EnduranceIds& ids, ZeroDivisors zeros = ZeroDivisors::refused);

StressRaisers read_stress_raisers(Run& run, const StressRaiserIds& ids, ZeroDivisors zeros = ZeroDivisors::refused);

}  // namespace enginecalc::strength
