#include "apps/print/resprint/result_layout.hpp"

#include "platform/code_page.hpp"

namespace enginecalc::printing {
namespace {

using Lines = std::vector<std::string>;

bool is_rule(const std::string& line) {
    return line.starts_with(U'├'_cp);
}

Lines all_lines(const ResultTable& table) {
    Lines lines = table.header;
    lines.insert(lines.end(), table.body.begin(), table.body.end());
    return lines;
}

ResultTable with_header_size(const ResultTable& table, std::ptrdiff_t size) {
    const Lines lines = all_lines(table);
    return {{lines.begin(), lines.begin() + size}, {lines.begin() + size, lines.end()}};
}

std::ptrdiff_t lines_through_first_rule(const Lines& lines) {
    const auto rule = std::ranges::find_if(lines, is_rule);
    return rule == lines.end() ? 0 : rule - lines.begin() + 1;
}

std::ptrdiff_t lines_through_last_rule(const Lines& lines) {
    return lines.rend() - std::find_if(lines.rbegin(), lines.rend(), is_rule);
}

/// The end line always stays.
void keep_only(RowRange block, Lines& body) {
    const auto row = [&](int number) { return body.begin() + std::clamp<int>(number, 0, std::ssize(body) - 1); };
    body.erase(row(block.last + 1), body.end() - 1);
    body.erase(body.begin(), row(block.first));
}

PagedTable centred(const ResultTable& table, const PageTemplate& sheet) {
    // One column for all lines keeps the cells aligned where a wide number has made a line longer.
    const int width = static_cast<int>(table.body.back().size());
    const int column = (sheet.right - sheet.left - width) / 2 + sheet.left;

    PagedTable paged;
    for (const std::string& line : table.header) add_text_line(paged.heading, sheet, column, line);
    for (const std::string& line : table.body) add_text_line(paged.rows, sheet, column, line);
    // A table begins only where more than a few rows fit under its header.
    constexpr int few_rows = 5;
    paged.row_limit = sheet.stamp_rule - PageTemplate::gap_lines;
    paged.start_limit = paged.row_limit - few_rows - static_cast<int>(paged.heading.size());
    return paged;
}

}  // namespace

std::optional<ResultTable> select_lines(std::string_view file, int index, TablePart part, RowRange block) {
    const bool to_double_rule = part == TablePart::to_double_rule;
    auto table = read_result_table(file, index, to_double_rule ? DoubleRule::closes_table : DoubleRule::kept);
    if (!table) return std::nullopt;
    if (part == TablePart::marked_block) {
        keep_only(block, table->body);
        return table;
    }
    // A page holds more than the viewer's window, so here the header reaches the very last single rule.
    const std::ptrdiff_t header_size = lines_through_last_rule(all_lines(*table));
    if (!to_double_rule) table = read_result_table(file, index, DoubleRule::made_single);
    return with_header_size(table.value(), header_size);
}

PagedTable lay_out_result_table(ResultTable table, const PageTemplate& sheet) {
    const auto fits = [&] { return Page::top_margin < centred(table, sheet).start_limit; };
    if (!fits()) table = with_header_size(table, lines_through_first_rule(table.header));
    if (!fits()) table = with_header_size(table, 0);
    return centred(table, sheet);
}

}  // namespace enginecalc::printing
