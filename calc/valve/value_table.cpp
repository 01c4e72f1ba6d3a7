#include "calc/valve/value_table.hpp"

namespace enginecalc::valve {

ValueTable::ValueTable(Report& report, const Format<>& title_line, Precision precision)
    : report_(report), precision_(precision) {
    report_.open_table(title_line, {55, 11});
}

void ValueTable::row(const Format<>& label, double value) {
    constexpr std::size_t cell_width = 9;
    // Adding 0 takes the sign off a negative zero.
    const FormatArgument stored[] = {static_cast<float>(value) + 0.0};
    std::string text;
    int digits = precision_;
    do {
        text = format_checked(format("%%.%dg", digits--), stored);
    } while (text.size() > cell_width);
    report_.line("│ %s│  %-9s│", label.view(), text);
}

}  // namespace enginecalc::valve
