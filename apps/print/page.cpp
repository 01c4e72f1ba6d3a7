/*
 * Fills a page from the top down, copying the next template line and writing table text over it.
 * The size of `lines_` is both the number of lines used and the index of the template line to
 * come, so lines are only ever appended until the page is cleared. `print` turns pages as the
 * table's limits are reached, and `complete` fills up the rest of the sheet.
 */
#include "apps/print/page.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace enginecalc::printing {
namespace {

/// A character that would move the print head or break the line.
bool is_control(char character) {
    return character == '\0' || (character >= '\b' && character <= '\r');
}

/// A text that would stick out of the line is moved back into it.
void place_text(std::string& line, int width, const PlacedText& placed) {
    std::string text = placed.text.substr(0, width);
    std::ranges::replace_if(text, is_control, ' ');
    // A 10-character text at column 75 of an 80-column line is moved to 70. The cut above keeps
    // the upper bound from going below 0.
    const std::size_t column = std::clamp(placed.column, 0, width - static_cast<int>(text.size()));
    if (line.size() < column) line.resize(column, ' ');
    line.replace(column, text.size(), text);
}

}  // namespace

void add_text_line(std::vector<PageLine>& lines, const PageTemplate& sheet, int column, std::string_view text) {
    // The test stands at the end so that an empty text still gives one line.
    do {
        const std::string_view piece = text.substr(0, sheet.width());
        lines.push_back({{column, std::string(piece)}});
        text.remove_prefix(piece.size());
        column = std::max(column, sheet.left + 1);
    } while (!text.empty());
}

Page::Page(PageTemplate sheet, bool framed) : sheet_(std::move(sheet)), framed_(framed) {
    if (framed_) return;
    // Blanked, not emptied, so the lines keep their number and lengths.
    for (std::string& line : sheet_.lines) std::ranges::fill(line, ' ');
}

int Page::capacity() const {
    // Result tables reach the gap above the stamp.
    return std::max(sheet_.stamp_rule - PageTemplate::gap_lines, input_capacity());
}

int Page::input_capacity() const {
    constexpr int bottom_margin = 3;
    return sheet_.length() - bottom_margin - (framed_ ? PageTemplate::stamp_lines : 0);
}

std::string Page::text() const {
    std::string text;
    for (const std::string& line : lines_) text.append(line).append(line_end);
    return text;
}

void Page::resume(std::string_view text) {
    const std::vector<std::string_view> lines = split_lines(text);
    lines_.assign(lines.begin(), lines.end());
}

void Page::leave_gap() {
    if (!lines_.empty() && line_count() < sheet_.stamp_rule) advance();
}

void Page::print(const PagedTable& table, const std::function<void()>& turn_page) {
    // An empty page is never turned here, whatever the limit, so no blank sheet goes out ahead of
    // a table.
    if (!lines_.empty() && line_count() >= table.start_limit) turn_page();
    add_heading(table);
    for (const PageLine& row : table.rows) {
        // Tested before the row is added. With a limit of 57 and a heading of 5 lines, an empty
        // page takes 3 + 5 lines and 49 rows; the 50th row opens the next page under a repeated
        // heading.
        if (line_count() >= table.row_limit) {
            turn_page();
            add_heading(table);
        }
        advance(row);
    }
    if (table.turns_full_page && line_count() >= table.row_limit) turn_page();
}

void Page::complete(const Stamp& stamp) {
    while (line_count() < sheet_.length()) lines_.push_back(stamped(sheet_.lines[lines_.size()], stamp));
}

void Page::add_heading(const PagedTable& table) {
    while (line_count() < top_margin) advance();
    for (const PageLine& line : table.heading) advance(line);
}

void Page::advance(const PageLine& texts) {
    // `at` throws if the page has already used up the template.
    std::string line = sheet_.lines.at(lines_.size());
    for (const PlacedText& text : texts) place_text(line, sheet_.width(), text);
    lines_.push_back(std::move(line));
}

}  // namespace enginecalc::printing
