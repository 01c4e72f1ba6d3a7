// The log of a study: series of 100 points, filled one point at a time under a common counter.
#pragma once

#include "calc/frame/run.hpp"

namespace enginecalc {

struct LoggedValue {
    Identifier series;
    double value;
};

/// Puts the values at the counter's point of their series and advances the counter.
/// If the log is full it prints a notice instead and returns false; the calculation goes on.
bool log_study_point(Run& run, std::span<const LoggedValue> point);

}  // namespace enginecalc
