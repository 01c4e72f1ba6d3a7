// The text form of a project's values: lines "ID value... # label", in UTF-8.
#pragma once

#include "kit/workfile/store.hpp"

namespace enginecalc {

struct Assignment {
    Identifier id;
    std::vector<double> values;
    std::string label;
    int line = 0;  ///< in its file, counted from 1
};

/// From an identifier and its values as words; a `Failure` if they are anything else.
Assignment parse_assignment(std::span<const std::string_view> words);

/// Blank lines and comments are passed over. A `Failure` names the file and the line.
std::vector<Assignment> parse_input_file(std::string_view text, std::string_view file_name);

std::vector<Assignment> read_input_file(std::string_view file_name);

/// The values as the record stores them; a `Failure` if their number or size does not fit it.
std::string stored_bytes(const Assignment& assignment, const identificator& record);

/// Writes nothing unless every assignment fits the templates. `file_name` is empty if they come from no file.
void store_assignments(Store& store, std::span<const Assignment> assignments, std::string_view file_name = {});

}  // namespace enginecalc
