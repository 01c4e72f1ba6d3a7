// Where the titles, headers and values of an input table stand on the sheet.
#pragma once

#include "apps/print/page.hpp"
#include "ui/kit/input_table.hpp"

namespace enginecalc::printing {

/// Whether the user has typed or marked anything in a table of a layout that can show it.
bool has_user_input(const InputTable& table);

enum class Cells {
    stored,      ///< every value as the project holds it
    user_input,  ///< what the user typed in place of the values; of named rows, only those typed or marked
};

/// `table` is as `read_input_table` gives it, and of a known layout.
PagedTable lay_out_input_table(const InputTable& table, Cells cells, const Page& page);

}  // namespace enginecalc::printing
