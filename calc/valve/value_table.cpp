#include "calc/valve/value_table.hpp"

#include <array>

namespace enginecalc::valve {

ValueTable::ValueTable(Report& report, const Format<>& title_line, Precision precision)
    : report_(report), precision_(precision) {
    report_.open_table(title_line, {55, 11});
}

void ValueTable::row(const Format<>& label, double value) {
    constexpr std::size_t cell_width = 9;
    // By the number of digits; a float with a single digit fits its cell.
    constexpr std::array<std::string_view, input + 1> conversions{"%.0g", "%.1g", "%.2g", "%.3g",
                                                                  "%.4g", "%.5g", "%.6g"};
    // Adding 0 takes the sign off a negative zero.
    const FormatArgument stored[] = {static_cast<float>(value) + 0.0};
    std::string text;
    int digits = precision_;
    do {
        text = format_checked(conversions.at(digits--), stored);
    } while (text.size() > cell_width);
    text.resize(cell_width, ' ');  // to the left of its cell
    report_.line("│ %s│  %s│", label.view(), text);
}

}  // namespace enginecalc::valve
