// Which lines of a result table are printed, and where they stand on the sheet.
#pragma once

#include "apps/print/page.hpp"
#include "ui/kit/result_table.hpp"

namespace enginecalc::printing {

/// resprint's print kinds.
enum class TablePart { whole = 10, marked_block = 11, to_double_rule = 12 };

/// Body rows as the viewer counts them, both included.
struct RowRange {
    int first = 0;
    int last = 0;
};

/// The lines to print of a result file's table, counted from 0. Nothing if there is no such table with an end line.
std::optional<ResultTable> select_lines(std::string_view file, int index, TablePart part, RowRange block);

/// Centres the table in the frame. A header that no page has room for is repeated only down to its first rule.
PagedTable lay_out_result_table(ResultTable table, const PageTemplate& sheet);

}  // namespace enginecalc::printing
