// The frame of every calculation program.
#pragma once

#include "calc/frame/families.hpp"
#include "calc/frame/run.hpp"

namespace enginecalc {

/// The whole of a calculation's `main`: shows the wait window, lets `calculate` read, compute, write and report,
/// stores the outcome, and returns the exit code. `name` is the program's in the catalogue. A command line that the
/// program cannot use is refused with its usage.
int run_calculation(std::string_view name, void (*calculate)(Run&), int argc, char** argv);

}  // namespace enginecalc
