// Running the calculation programs one after another.
#pragma once

#include <string>
#include <vector>

#include "calc/frame/catalogue.hpp"
#include "platform/child.hpp"

namespace enginecalc::shell {

/// One start of a calculation program.
struct Step {
    const Calculation* calculation;
    int regime = 0;  ///< 0 for a program that takes none

    /// "thermal 5"
    std::string command() const;
    std::string title() const;
    /// Of its result file.
    std::string suffix() const;

    /// Starts the program and waits; true if its run was normal.
    bool run(Redirection redirection = {}) const;
};

using Chain = std::vector<Step>;

/// Once, or once for each regime.
Chain steps_of(const Calculation& calculation);

/// The indicator diagram is optional because its pressure curves replace those of the thermal calculation.
Chain whole_chain(bool with_indicator);

}  // namespace enginecalc::shell
