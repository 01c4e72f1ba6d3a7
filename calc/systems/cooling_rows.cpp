/*
 * Prints runs of table rows into a report, one value to a row. None of the functions opens or
 * closes a table: the caller does both and places the run among its own rows. Values go out as
 * they are held, without scaling, so the unit in each label has to match the unit of the field.
 */
#include "calc/systems/cooling_rows.hpp"

namespace enginecalc::systems {

void report_blade_sizes(Report& report, const PumpDesign& pump) {
    report.line("│ Ширина лопатки в точке входа жидкости........ b₁ [мм] │  %6.1f   │", pump.inlet.blade_width);
    // The outlet width is rounded to whole millimetres while the inlet width keeps one decimal:
    // 12.4 prints as 12 here.
    report.line("│ Ширина лопатки в точке выхода жидкости....... b₂ [мм] │  %6.0f   │", pump.outlet.blade_width);
    report.line("│ Толщина лопатки в точке входа жидкости....... `₁ [мм] │  %6.2f   │", pump.inlet.blade_thickness);
    report.line("│ Толщина лопатки в точке выхода жидкости...... `₂ [мм] │  %6.2f   │", pump.outlet.blade_thickness);
}

void report_efficiencies_and_eye(Report& report, const PumpDesign& pump) {
    report.line("│ Гидравлический КПД насоса..................... ▒ж [-] │  %6.2f   │", pump.hydraulic_efficiency);
    report.line("│ Механический КПД насоса....................... ▒м [-] │  %6.2f   │", pump.mechanical_efficiency);
    report.line("│ Объемный КПД насоса........................... ▒о [-] │  %6.2f   │", pump.volumetric_efficiency);
    report.line("│ Радиус входного отверстия насоса............. r₀ [мм] │  %6.1f   │", pump.eye_radius);
    report.line("│ Радиус ступицы крыльчатки................... rст [мм] │  %6.1f   │", pump.hub_radius);
}

// Areas and swirl come from the calculated duty, not from the design, so the pump has to be
// calculated before these rows are printed.
void report_swirl_and_head(Report& report, const PumpDuty& duty) {
    report.line("│ Площадь входного отверстия крыльчатки....... S1 [мм²] │  %6.0f   │", duty.inlet.area);
    report.line("│ Площадь выходного отверстия крыльчатки...... S2 [мм²] │  %6.0f   │", duty.outlet.area);
    report.line("│ Абсолютная составляющая окружной скорости.. Vu1 [м/с] │  %6.0f   │", duty.inlet.swirl);
    report.line("│ Абсолютная составляющая окружной скорости.. Vu2 [м/с] │  %6.0f   │", duty.outlet.swirl);
    report.line("│ Напор создаваемый насосом................... Hжн [Па] │  %6.0f   │", duty.head);
}

void report_flows_and_pressures(Report& report, const FanDuty& duty) {
    // The label starts in mid-phrase ("through the fan") and reads properly only below a row that
    // opens the phrase.
    report.line("│ через вентилятор........................... Vв [м³/с] │  %6.1f   │", duty.air_flow);
    report.line("│ Теоретический объемный расход воздуха..... Vвт [м³/с] │  %6.1f   │", duty.Vvt);
    report.line("│ Напор, развиваемый вентилятором............. Hвв [Па] │  %6.1f   │", duty.pressure);
    // Six characters hold up to 9999.9; a larger value widens the row and pushes its right border
    // out.
    report.line("│ Аэродинамическое сопротивление сети......... Hвс [Па] │  %6.1f   │", duty.network_resistance);
}

}  // namespace enginecalc::systems
