#include "calc/valve/value_table.hpp"

#include <array>

namespace enginecalc::valve {
namespace {

/// As "%.*g" prints it, with `digits` for the star, by the conversion through which every figure of a table goes.
std::string printed(double number, int digits) {
    std::array<char, most_number_bytes> text;
    const NumberConversion general{.precision = digits, .type = 'g'};
    // The conversion's text serves only where printf must print the number, as it must one that is not finite, whatever
    // the digits.
    return {text.data(), number_at(text.data(), "%g", general, number)};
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
    report_.line(row_, label.view(), text);
}

}  // namespace enginecalc::valve
