// Running the calculation programs one after another.
#pragma once

#include <string>
#include <vector>

#include "calc/frame/catalogue.hpp"
#include "kit/workfile/projects.hpp"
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

/// The project of a chain, which stays the current one while the object lives (`ProjectHold`).
class ChainProject {
public:
    const DataKey& key() const { return key_; }

    /// Runs the step and waits; true if its run was normal. A `Failure` if the key file names another project
    /// afterwards, which only a program that does not keep to the hold can have written.
    bool run(const Step& step, Redirection redirection = {}) const;

private:
    ProjectHold hold_;
    DataKey key_ = DataKey::current();  ///< read once the hold is taken
};

/// Once, or once for each regime.
Chain steps_of(const Calculation& calculation);

/// The indicator diagram is optional because its pressure curves replace those of the thermal calculation.
Chain whole_chain(bool with_indicator);

}  // namespace enginecalc::shell
