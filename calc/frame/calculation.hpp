// The frame of every calculation program.
#pragma once

#include "calc/frame/families.hpp"
#include "calc/frame/run.hpp"

namespace enginecalc {

/// What a program that takes a regime says about a wrong command line.
struct RegimeMessages {
    std::string_view missing;
    std::string_view unknown;
};

/// The whole of a calculation's `main`: shows the wait window, lets `calculate` read, compute, write and report,
/// stores the outcome, and returns the exit code. `name` is the program's in the catalogue.
int run_calculation(std::string_view name, void (*calculate)(Run&), int argc, char** argv,
                    const RegimeMessages& messages = {});

}  // namespace enginecalc
