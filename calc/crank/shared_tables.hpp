// The parts of their result tables that the crank-train programs have in common.
#pragma once

#include "calc/frame/layout.hpp"
#include "calc/frame/report.hpp"

namespace enginecalc::crank {

/// Opens a table of a label column and a value column.
void open_box(Report& report, const Format<>& title_line);
/// The bottom rule and the blank line that follows every table.
void close_box(Report& report);

/// Eight characters, in the code page.
std::string_view layout_name(Layout layout);

/// The rows of the layout and the number of cylinders.
void report_layout(Report& report, Layout layout);

/// The input table of the programs that work on the journals; stroke and bore in mm.
void report_engine(Report& report, const Format<>& title_line, Layout layout, double stroke, double bore);

/// Opens the table of a regime with its speed, 1/min.
void open_regime_box(Report& report, const Format<>& title_line, double speed);

/// The box that stands for a regime without curves; `title_line` is in the code page.
void report_not_calculated(Report& report, std::string_view title_line);

}  // namespace enginecalc::crank
