// The frame of every calculation program.
#pragma once

#include "calc/frame/families.hpp"
#include "calc/frame/run.hpp"

namespace enginecalc {

/// The whole of a calculation's `main`: shows the wait window, lets `calculate` read, compute, write and report,
/// stores the outcome, and returns the exit code. `name` is the program's in the catalogue; a program that takes a
/// regime says `unknown_regime` of a number outside 1 to 6.
int run_calculation(std::string_view name, void (*calculate)(Run&), int argc, char** argv,
                    std::string_view unknown_regime = {});

}  // namespace enginecalc
