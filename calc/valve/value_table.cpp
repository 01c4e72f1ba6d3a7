#include "calc/valve/value_table.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace enginecalc::valve {
namespace {

/// As "%.*g" prints it, with `digits` for the star.
std::string printed(double number, int digits) {
    if (!std::isfinite(number)) return format("%g", number);  // whatever the digits
    std::array<char, 32> text;                                // a float takes 13 at most
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, digits);
    return {text.data(), end.ptr};
}

}  // namespace

ValueTable::ValueTable(Report& report, const Format<>& title_line, Precision precision)
    : report_(report), precision_(precision) {
    report_.open_table(title_line, {55, 11});
}

void ValueTable::row(const Format<>& label, double value) {
    constexpr std::size_t cell_width = 9;
    // Adding 0 takes the sign off a negative zero.
    const double stored = static_cast<float>(value) + 0.0;
    std::string text = printed(stored, precision_);
    // A float with a single digit fits its cell.
    for (int digits = precision_ - 1; text.size() > cell_width; --digits) text = printed(stored, digits);
    text.resize(cell_width, ' ');  // to the left of its cell
    report_.line("│ %s│  %s│", label.view(), text);
}

}  // namespace enginecalc::valve
