/*
 * Builds the boxes and rows that the tables of the crank-train programs share. The open functions
 * leave a box open for the caller's own rows, and close_box must end it; report_engine and
 * report_not_calculated print a complete box by themselves.
 */
#include "calc/crank/shared_tables.hpp"

namespace enginecalc::crank {

void open_box(Report& report, const Format<>& title_line) {
    // Value cells in the row formats must fill the 11 characters of the second column, as two
    // spaces, %7.2f and two spaces do.
    report.open_table(title_line, {55, 11});
}

void close_box(Report& report) {
    report.close_table();
    report.blank_line();
}

std::string_view layout_name(Layout layout) {
    // Both names are padded to eight characters, which overrun the %6s they are printed with and,
    // with three spaces around them, fill the column of 11.
    return layout.is_vee() ? "V-образ."_cp : " Рядный "_cp;
}

void report_layout(Report& report, Layout layout) {
    report.line("│Тип компоновки двигателя.......................... [-] │  %6s │", layout_name(layout));
    report.line("│Число цилиндров двигателя ...................... i [-] │     %3d   │", layout.cylinders);
}

void report_engine(Report& report, const Format<>& title_line, Layout layout, double stroke, double bore) {
    open_box(report, title_line);
    report_layout(report, layout);
    report.line("│Ход поршня .................................... S [мм] │  %6.2f   │", stroke);
    report.line("│Диаметр цилиндра .............................. D [мм] │  %6.2f   │", bore);
    close_box(report);
}

void open_regime_box(Report& report, const Format<>& title_line, double speed) {
    open_box(report, title_line);
    report.line("│Частота вращения коленчатого вала .......... n [1/мин] │  %7d  │", speed);
}

void report_not_calculated(Report& report, std::string_view title_line) {
    report.top_rule();
    // The title goes in as an argument, so a percent sign in it would be printed and not read as a
    // format.
    report.line("%s", title_line);
    report.rule();
    report.line("│               Р А С Ч Е Т  Н Е   П Р О В О Д И Л С Я              │");
    close_box(report);
}

}  // namespace enginecalc::crank
