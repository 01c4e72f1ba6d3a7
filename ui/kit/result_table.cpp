/*
 * Finds a box-drawn table in a text and splits it into a header and a body. The table is cut out
 * from its top line through its end line, the split is chosen on the part that the viewer would
 * show, and double rules are then rewritten in the body. Lines are recognised by their first
 * character alone, so a rule that is indented does not count as one.
 */
#include "ui/kit/result_table.hpp"

#include <span>

#include "platform/code_page.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

using Lines = std::span<const std::string_view>;

/// A body that has to scroll keeps at least so many rows of the window.
constexpr std::size_t fewest_body_rows = 5;

/// From the table's first line to the end of the file.
Lines from_table_top(Lines lines, int index) {
    for (; !lines.empty(); lines = lines.subspan(1)) {
        // The index is counted down only at top lines, since && skips the rest elsewhere. Index 1
        // therefore passes the first table and stops at the second.
        if (lines.front().starts_with(U'┌'_cp) && index-- == 0) break;
    }
    return lines;
}

/// Through the first line that begins with one of the characters; empty if none does.
Lines through_first(Lines lines, std::string_view beginnings) {
    const auto last =
        std::ranges::find_if(lines, [&](std::string_view line) { return line.find_first_of(beginnings) == 0; });
    return last == lines.end() ? Lines{} : Lines(lines.begin(), last + 1);
}

std::size_t header_size(Lines table) {
    constexpr std::size_t window = table_window_rows;
    const auto leaves_room = [&](std::size_t size) {
        return table.size() <= window || size + fewest_body_rows <= window;
    };

    std::size_t last_rule = std::min(table.size(), window);
    while (last_rule > 0 && !table[last_rule - 1].starts_with(U'├'_cp)) --last_rule;
    if (leaves_room(last_rule)) return last_rule;

    const std::size_t first_rule = through_first(table, "├"_cp).size();
    return leaves_room(first_rule) ? first_rule : 0;
}

std::string converted(std::string_view line, DoubleRule double_rule) {
    std::string text(line);
    if (!line.starts_with(U'╞'_cp) || double_rule == DoubleRule::kept) return text;

    const std::string_view ends = double_rule == DoubleRule::closes_table ? "└┘"_cp : "├┤"_cp;
    const auto right_end = std::ranges::find(text, U'╡'_cp);
    text.front() = ends.front();
    // Only the part before ╡ is changed, so text to the right of the table keeps its characters.
    std::replace(text.begin(), right_end, U'═'_cp, U'─'_cp);
    if (right_end != text.end()) *right_end = ends.back();
    return text;
}

}  // namespace

int ResultTable::width() const {
    std::size_t longest = 0;
    for (const auto* part : {&header, &body}) {
        for (const std::string& line : *part) longest = std::max(longest, line.size());
    }
    return static_cast<int>(longest);
}

std::optional<ResultTable> read_result_table(std::string_view file, int index, DoubleRule double_rule) {
    // Lets a caller pass on the -1 that find_table returns when it finds nothing.
    if (index < 0) return std::nullopt;
    const std::vector<std::string_view> all_lines = split_lines(file);
    const Lines rest = from_table_top(all_lines, index);
    const Lines viewed = through_first(rest, "└╞"_cp);
    const Lines lines = double_rule == DoubleRule::closes_table ? viewed : through_first(rest, "└"_cp);
    if (lines.empty()) return std::nullopt;

    // The header is measured on `viewed` even if the table goes on below a double rule, so it is
    // the same for each DoubleRule. `viewed` is the beginning of `lines` and ends with └ or ╞,
    // never with ├, so at least the end line is left for the body.
    const Lines header = lines.first(header_size(viewed));
    ResultTable table{.header = {header.begin(), header.end()}};
    for (std::string_view line : lines.subspan(header.size())) table.body.push_back(converted(line, double_rule));
    return table;
}

int find_table(std::string_view file, int number, std::string_view title) {
    const std::vector<std::string_view> lines = split_lines(file);
    int index = 0;
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        if (!lines[line].starts_with(U'┌'_cp)) continue;
        // `number` counts down only at matching titles, while `index` counts all tables: for the
        // titles A, B, A, the second A gives index 2.
        if (lines[line + 1].find(title) != std::string_view::npos && --number == 0) return index;
        ++index;
    }
    return -1;
}

}  // namespace enginecalc
