// The inputs of the calculations: their labels, and the tables that they are entered in.
#pragma once

#include "kit/workfile/input_file.hpp"

namespace enginecalc::shell {

/// Every input with its label, which ends in the unit.
std::vector<Assignment> labelled_inputs();

/// A table of inputs, or a group of tables. Texts are UTF-8.
struct InputGroup {
    std::string caption;
    std::string patterns;  ///< of a table's identifiers, as `expand_patterns` takes them
    std::vector<InputGroup> parts;
};

/// By subject, calculation and regime. An input that several calculations share stands in the first one's table.
std::vector<InputGroup> input_groups();

}  // namespace enginecalc::shell
