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
    (text_ += line) += line_end;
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
