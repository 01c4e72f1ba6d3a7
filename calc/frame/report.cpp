#include "calc/frame/report.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/bytes.hpp"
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

/// Calls `take` with where each conversion of a pattern begins, "%%" left out.
void for_each_conversion(std::string_view pattern, const auto& take) {
    for (std::size_t at = pattern.find('%'); at != pattern.npos;) {
        const bool literal = pattern.substr(at, 2) == "%%";
        if (!literal) take(at);
        at = pattern.find('%', at + (literal ? 2 : 1));
    }
}

std::vector<std::size_t> conversions_in(std::string_view pattern) {
    std::vector<std::size_t> found;
    for_each_conversion(pattern, [&](std::size_t at) { found.push_back(at); });
    return found;
}

/// How many arguments a pattern converts.
std::size_t conversion_count(std::string_view pattern) {
    std::size_t count = 0;
    for_each_conversion(pattern, [&](std::size_t) { ++count; });
    return count;
}

/// One cell of a row's pattern with the arguments that it converts; it can print its numbers with fewer decimals.
class CellPattern {
public:
    CellPattern(std::string_view pattern, std::span<const FormatArgument> arguments)
        : pattern_(pattern), arguments_(arguments) {}

    std::string text() const { return format_checked(pattern_, arguments_); }

    /// Takes a decimal from the conversion that prints the most; false where none prints any.
    bool give_up_decimal() {
        std::optional<std::size_t> most;
        for (std::size_t at : conversions_in(pattern_)) {
            const std::size_t end = pattern_.find_first_of("fegds", at);
            const std::size_t point = pattern_.find('.', at);
            if (end == pattern_.npos || pattern_[end] == 's' || point > end || decimals(point) == 0) continue;
            if (!most || decimals(point) > decimals(*most)) most = point;
        }
        if (!most) return false;
        const std::size_t digits = pattern_.find_first_not_of("0123456789", *most + 1) - *most - 1;
        pattern_.replace(*most + 1, digits, std::to_string(decimals(*most) - 1));
        return true;
    }

private:
    /// The precision that follows the point at `point`.
    int decimals(std::size_t point) const {
        int value = 0;
        for (std::size_t at = point + 1; at < pattern_.size() && pattern_[at] >= '0' && pattern_[at] <= '9'; ++at) {
            value = 10 * value + (pattern_[at] - '0');
        }
        return value;
    }

    std::string pattern_;
    std::span<const FormatArgument> arguments_;
};

/// Blanks are taken from the left of the text down to one, then from its right down to one, then the last ones, right
/// first.
std::string without_surplus_blanks(std::string text, int width) {
    const auto before = [&] { return text.find_first_not_of(' '); };
    const auto after = [&] { return text.size() - 1 - text.find_last_not_of(' '); };
    while (std::ssize(text) > width && before() != text.npos) {
        if (before() > 1 || (before() == 1 && after() == 0)) {
            text.erase(0, 1);
        } else if (after() > 0) {
            text.pop_back();
        } else {
            break;
        }
    }
    return text;
}

/// A figure that no blank can make room for gives up decimals, and one that does not fit even without them stays
/// whole; a cell that is too narrow gets blanks at its end.
std::string fitted_cell(CellPattern cell, int width) {
    std::string text = without_surplus_blanks(cell.text(), width);
    while (std::ssize(text) > width && cell.give_up_decimal()) text = without_surplus_blanks(cell.text(), width);
    if (std::ssize(text) < width) text.resize(width, ' ');
    return text;
}

/// A row begins and ends with a bar and has at least one cell between bars.
std::size_t cell_count(std::string_view pattern) {
    if (pattern.size() < 2 || !pattern.starts_with(U'│'_cp) || !pattern.ends_with(U'│'_cp)) return 0;
    std::size_t cells = 0;
    for (std::size_t bar = 0; (bar = pattern.find(U'│'_cp, bar + 1)) != pattern.npos;) ++cells;
    return cells;
}

}  // namespace

void Report::append_cell(std::string_view pattern, std::span<const FormatArgument> arguments,
                         std::optional<int> width) {
    // Most figures fit their cells as they are printed; only those that do not are printed again to fit.
    const std::size_t start = text_.size();
    append_format_checked(text_, pattern, arguments);
    if (!width) return;
    const auto printed = static_cast<std::ptrdiff_t>(text_.size() - start);
    if (printed < *width) {
        text_.append(*width - printed, ' ');
    } else if (printed > *width) {
        text_.resize(start);
        text_ += fitted_cell(CellPattern(pattern, arguments), *width);
    }
}

void Report::append_cell(const ParsedRow& row, const ParsedRow::Cell& cell, std::span<const FormatArgument> arguments,
                         std::optional<int> width) {
    const std::size_t start = text_.size();
    row.append(text_, cell, arguments, width.value_or(0));
    if (width && std::cmp_greater(text_.size() - start, *width)) {
        text_.resize(start);
        text_ += fitted_cell(CellPattern(row.pattern(cell), arguments), *width);
    }
}

std::optional<int> Report::cell_width(std::size_t cell, std::size_t cells, std::size_t printed) const {
    if (cells == columns_.size()) return columns_[cell];
    if (cell + 1 == cells) return line_width(columns_) - static_cast<int>(printed) - 1;
    return std::nullopt;
}

/// A row of the open columns with each cell at its column's width, so that the frame stays straight. A row that
/// spans columns is fitted as a whole.
void Report::append_row(std::string_view pattern, std::span<const FormatArgument> arguments, std::size_t cells) {
    const std::size_t start = text_.size();
    text_ += U'│'_cp;
    for (std::size_t cell = 0, left = 0, right; cell < cells; ++cell, left = right) {
        right = pattern.find(U'│'_cp, left + 1);
        const std::string_view cell_pattern = pattern.substr(left + 1, right - left - 1);
        const std::size_t count = conversion_count(cell_pattern);
        append_cell(cell_pattern, arguments.first(count), cell_width(cell, cells, text_.size() - start));
        arguments = arguments.subspan(count);
        text_ += U'│'_cp;
    }
}

/// The same for a pattern taken apart.
void Report::append_row(const ParsedRow& row, std::span<const FormatArgument> arguments) {
    const std::size_t start = text_.size();
    text_ += U'│'_cp;
    for (std::size_t at = 0; at < row.cells; ++at) {
        const ParsedRow::Cell& cell = row.cell_at[at];
        append_cell(row, cell, arguments.first(cell.arguments), cell_width(at, row.cells, text_.size() - start));
        arguments = arguments.subspan(cell.arguments);
        text_ += U'│'_cp;
    }
}

Report::ParsedRow::ParsedRow(std::string_view pattern) : size(static_cast<std::uint8_t>(pattern.size())) {
    std::memcpy(bytes.data(), pattern.data(), size);
    // A row as cell_count finds it, which the general way of a line leaves to itself.
    const std::string_view row = this->pattern();
    if (cell_count(row) == 0) return;
    std::size_t count = 0;
    std::size_t conversions = 0;
    for (std::size_t left = 0, right; (right = row.find(U'│'_cp, left + 1)) != row.npos; left = right) {
        if (count == most_cells) return;
        const std::string_view cell_pattern = row.substr(left + 1, right - left - 1);
        Cell& parsed_cell = cell_at[count++];
        parsed_cell.begin = static_cast<std::uint8_t>(left + 1);
        parsed_cell.end = static_cast<std::uint8_t>(right);
        parsed_cell.first = static_cast<std::uint8_t>(conversions);
        // As append_format_checked finds them; each but "%%" takes an argument.
        for (std::size_t start = cell_pattern.find('%'); start != cell_pattern.npos;
             start = cell_pattern.find('%', start)) {
            const std::size_t end = conversion_end(cell_pattern, start);
            if (end == cell_pattern.npos) break;
            if (conversions == most_conversions) return;
            Conversion& found = conversion_at[conversions++];
            found.begin = static_cast<std::uint8_t>(parsed_cell.begin + start);
            found.end = static_cast<std::uint8_t>(parsed_cell.begin + end);
            found.number = number_conversion(cell_pattern.substr(start, end - start));
            if (cell_pattern[end - 1] != '%') ++parsed_cell.arguments;
            start = end;
        }
        parsed_cell.count = static_cast<std::uint8_t>(conversions - parsed_cell.first);
    }
    cells = static_cast<std::uint8_t>(count);
}

/// What append_format_checked appends for the cell's pattern, with blanks after it up to `pad_to` bytes, put together
/// in a buffer and appended at once.
void Report::ParsedRow::append(std::string& text, const Cell& of, std::span<const FormatArgument> arguments,
                               int pad_to) const {
    std::array<char, most_bytes + 2 * most_number_bytes> buffer;
    char* out = buffer.data();
    std::ptrdiff_t flushed = 0;
    const auto flush = [&] {
        text.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        flushed += out - buffer.data();
        out = buffer.data();
    };
    const auto literal = [&](std::size_t from, std::size_t to) {
        if (buffer.end() - out < static_cast<std::ptrdiff_t>(to - from + most_number_bytes)) flush();
        out = copy_short<short_piece>(bytes.data() + from, to - from, out);
    };
    auto argument = arguments.begin();
    std::size_t at = of.begin;
    for (const Conversion& next : std::span(conversion_at).subspan(of.first, of.count)) {
        literal(at, next.begin);
        const std::string_view conversion(bytes.data() + next.begin, next.end - next.begin);
        if (conversion.back() == '%') {
            *out++ = '%';
        } else if (const auto* number = std::get_if<double>(&*argument++)) {
            out = number_at(out, conversion, next.number, *number);
        } else {
            flush();
            const std::size_t before = text.size();
            append_converted(text, conversion, next.number, argument[-1]);
            flushed += static_cast<std::ptrdiff_t>(text.size() - before);
        }
        at = next.end;
    }
    literal(at, of.end);
    if (const std::ptrdiff_t padding = pad_to - flushed - (out - buffer.data()); padding > 0) {
        if (buffer.end() - out < padding) flush();
        if (buffer.end() - out < padding) {
            text.append(static_cast<std::size_t>(padding), ' ');
        } else {
            out = std::fill_n(out, padding, ' ');
        }
    }
    flush();
}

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
    if (!std::ranges::all_of(arguments, is_finite)) {
        throw Failure("Результат расчета не является конечным числом; проверьте исходные данные:\n" +
                      to_utf8_with_signs(format_checked(pattern, arguments)));
    }
    // A row of a table is formatted cell by cell, so the line as a whole is never wanted there.
    if (columns_.empty()) {
        append_format_checked(text_, pattern, arguments);
    } else if (const std::size_t cells = cell_count(pattern); cells != 0) {
        append_row(pattern, arguments, cells);
    } else {
        append_format_checked(text_, pattern, arguments);
    }
    text_ += line_end;
}

/// A row that is not taken apart, a line outside the columns and a figure that is not finite go the general way.
void Report::add_line(const ParsedRow& row, std::span<const FormatArgument> arguments) {
    if (row.cells == 0 || columns_.empty() || !std::ranges::all_of(arguments, is_finite)) {
        add_line(row.pattern(), arguments);
        return;
    }
    append_row(row, arguments);
    text_ += line_end;
}

void Report::add_rule(std::string_view ends, const Columns& below) {
    const std::size_t start = text_.size();
    text_.append(std::max(line_width(columns_), line_width(below)), U'─'_cp);
    const auto rule = std::span(text_).subspan(start);
    for (int bar = 0; int width : columns_) rule[bar += width + 1] = U'┴'_cp;
    for (int bar = 0; int width : below) {
        char& junction = rule[bar += width + 1];
        junction = junction == U'┴'_cp ? U'┼'_cp : U'┬'_cp;
    }
    rule.front() = ends.front();
    rule.back() = ends.back();
    text_ += line_end;
    columns_ = below;
}

}  // namespace enginecalc
