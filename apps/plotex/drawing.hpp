#pragma once

#include "apps/plotex/diagram_file.hpp"
#include "apps/plotex/series.hpp"

namespace enginecalc::plotex {

/// Fetches the project's series anew and draws the diagram into the field; a diagram without a number draws nothing.
/// Without an X series only the field and the captions are drawn. The labels are those of the axes that are drawn,
/// and every named series that is not found is complained of.
[[nodiscard]] std::optional<std::string> Show(Screen& screen, MyDiagram& diagram, Area field, const DataKey& key);

}  // namespace enginecalc::plotex
