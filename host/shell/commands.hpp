#pragma once

#include "platform/child.hpp"

namespace enginecalc::shell {

/// How to call `enginecalc`, for "--help". UTF-8.
std::string usage_text();

/// Carries out `enginecalc [-C DIR] [COMMAND]`; every error is a `Failure`.
int run_command_line(const Arguments& arguments);

}  // namespace enginecalc::shell
