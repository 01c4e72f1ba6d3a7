#pragma once

#include "apps/plotex/diagram_file.hpp"
#include "apps/plotex/series.hpp"

namespace enginecalc::plotex {

/// Fetches the project's series anew and draws the diagram into the field; a diagram without a number draws nothing.
/// Without an X series only the field, the captions and the labels are drawn, and there is a complaint.
[[nodiscard]] Complaint Show(Screen& screen, MyDiagram& diagram, Area field, const DataKey& key);

}  // namespace enginecalc::plotex
