#pragma once

#include <optional>

#include "calc/crank/dynamics/mechanism.hpp"
#include "calc/frame/run.hpp"

namespace enginecalc::crank {

/// The manufacturing deviations of every cylinder as the project asks for them: none, as stored, or drawn at random
/// and then stored, so that a later run can repeat them.
std::optional<std::vector<Deviation>> choose_deviations(Run& run, int cylinders);

}  // namespace enginecalc::crank
