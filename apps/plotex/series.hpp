// Where a diagram's values come from.
#pragma once

#include <optional>

#include "apps/plotex/diagram.hpp"
#include "kit/workfile/data_key.hpp"

namespace enginecalc::plotex {

struct SeriesValues {
    std::vector<double> values;  ///< some may not be finite
    double smallest = 0;         ///< of the finite ones
    double largest = 0;
};

/// Empty where a series has no name or was not found.
using DiagramData = std::array<std::vector<double>, axis_count>;

/// The numbers of the last column in a result file whose header cell holds `name` as a word: from the rule below the
/// header, past the title rows there, down to the first row that holds no number there, without its trailing zeros.
std::optional<SeriesValues> find_in_table_text(std::string_view text, std::string_view name);

/// Fetches every named series from the project's work files or else its result tables, notes in the diagram which were
/// found and their extremes, and leaves a copy of each in graph\data<i>.dt.
DiagramData MakeData(MyDiagram& diagram, const DataKey& key);

}  // namespace enginecalc::plotex
