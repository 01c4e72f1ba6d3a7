#include "calc/frame/report.hpp"

#include <cmath>
#include <numeric>

#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

int line_width(const Report::Columns& columns) {
    return std::accumulate(columns.begin(), columns.end(), static_cast<int>(columns.size()) + 1);
}

bool is_finite(const FormatArgument& argument) {
    const double* number = std::get_if<double>(&argument);
    return number == nullptr || std::isfinite(static_cast<float>(*number));
}

/// Blanks are taken from the left of the text down to one, then from its right down to one, then the last ones, right
/// first; a cell that is too narrow gets blanks at its end.
std::string fitted_cell(std::string_view cell, int width) {
    std::string text(cell);
    const auto before = [&] { return text.find_first_not_of(' '); };
    const auto after = [&] { return text.size() - 1 - text.find_last_not_of(' '); };
    while (std::ssize(text) > width && before() != text.npos) {
        if (before() > 1 || (before() == 1 && after() == 0)) {
            text.erase(0, 1);
        } else if (after() > 0) {
            text.pop_back();
        } else {
            break;  // a text that does not fit even without its blanks stays whole
        }
    }
    if (std::ssize(text) < width) text.resize(width, ' ');
    return text;
}

/// A row of the open columns with each cell at its column's width, so that the frame stays straight. A row that
/// spans columns is fitted as a whole.
std::string fitted_row(std::string_view line, const Report::Columns& columns) {
    std::vector<std::string_view> cells;
    for (std::size_t left = 0, right; (right = line.find(U'│'_cp, left + 1)) != line.npos; left = right) {
        cells.push_back(line.substr(left + 1, right - left - 1));
    }
    if (!line.starts_with(U'│'_cp) || !line.ends_with(U'│'_cp) || cells.empty()) return std::string(line);

    const bool spans = cells.size() != columns.size();
    std::string row(1, U'│'_cp);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const bool last = cell + 1 == cells.size();
        int width = static_cast<int>(cells[cell].size());
        if (!spans) width = columns[cell];
        if (spans && last) width = line_width(columns) - static_cast<int>(row.size()) - 1;
        (row += fitted_cell(cells[cell], width)) += U'│'_cp;
    }
    return row;
}

}  // namespace

void Report::open_table(const Format<>& title_line, const Columns& columns) {
    top_rule({line_width(columns) - 2});
    line(title_line);
    rule(columns);
}

void Report::top_rule(const Columns& columns) {
    add_rule("┌┐"_cp, columns);
}

void Report::rule(const Columns& columns) {
    add_rule("├┤"_cp, columns);
}

void Report::close_table() {
    add_rule("└┘"_cp, {});
}

void Report::empty_row() {
    text_ += U'│'_cp;
    for (int width : columns_) text_.append(width, ' ') += U'│'_cp;
    text_ += line_end;
}

void Report::blank_line(int width) {
    text_.append(width, ' ') += line_end;
}

void Report::add_line(std::string_view pattern, std::span<const FormatArgument> arguments) {
    const std::string line = format_checked(pattern, arguments);
    if (!std::ranges::all_of(arguments, is_finite)) {
        throw Failure("Результат расчета не является конечным числом; проверьте исходные данные:\n" +
                      to_utf8_with_signs(line));
    }
    (text_ += columns_.empty() ? line : fitted_row(line, columns_)) += line_end;
}

void Report::add_rule(std::string_view ends, const Columns& below) {
    std::string rule(std::max(line_width(columns_), line_width(below)), U'─'_cp);
    for (int bar = 0; int width : columns_) rule[bar += width + 1] = U'┴'_cp;
    for (int bar = 0; int width : below) {
        char& junction = rule[bar += width + 1];
        junction = junction == U'┴'_cp ? U'┼'_cp : U'┬'_cp;
    }
    rule.front() = ends.front();
    rule.back() = ends.back();
    (text_ += rule) += line_end;
    columns_ = below;
}

}  // namespace enginecalc
