// Reads the box-drawn tables of a result file. The viewer and the printer both take a table from here, so that they
// agree on where its header ends and how its body rows are numbered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enginecalc {

/// How many lines of a table the viewer shows at once.
inline constexpr int table_window_rows = 21;

/// What becomes of a double rule ╞══╡, which says that the table is continued.
enum class DoubleRule {
    closes_table,  ///< it is the end line, and turns into └──┘
    made_single,   ///< the table goes on below ├──┤
    kept,          ///< the table goes on below it
};

/// Lines in the code page, without their ends; they may differ in length.
struct ResultTable {
    /// Down to the last rule ├──┤ that the viewer's window shows at first; down to the first rule if that would leave
    /// the body too little room. Empty if there is no such rule. Always fits the window.
    std::vector<std::string> header;
    /// The rest, numbered from 0. The last row is the end line.
    std::vector<std::string> body;

    /// Of the longest line.
    int width() const;
};

/// The table that begins at the line ┌──┐ of this number, from 0. Nothing if there is none, or if it has no end line.
std::optional<ResultTable> read_result_table(std::string_view file, int index, DoubleRule double_rule);

/// The number, from 0, of the `number`-th table (from 1) among those whose title line, the one below its ┌──┐, holds
/// `title`; among all if `title` is empty. -1 if there are fewer. Finds a table where the layout depends on the inputs.
int find_table(std::string_view file, int number, std::string_view title);

}  // namespace enginecalc
