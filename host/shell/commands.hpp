#pragma once

#include "platform/child.hpp"

namespace enginecalc::shell {

/// Carries out `enginecalc [-C DIR] [COMMAND]`; every error is a `Failure`.
int run_command_line(const Arguments& arguments);

}  // namespace enginecalc::shell
