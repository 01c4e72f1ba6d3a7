/*
 * Prints the oil pump's inputs and results as two boxed tables with a blank line between them.
 * Each table is opened with its title and the shared column widths, filled line by line and then
 * closed. The frame is drawn inside the row strings themselves, so a row must keep to the 55 and
 * 11 characters of label_and_value or its right border moves out of line.
 */
#include "calc/systems/oilpump/tables.hpp"

#include "calc/systems/table_columns.hpp"

namespace enginecalc::systems {
namespace {

void report_inputs(Report& report, const OilPumpInput& in) {
    report.open_table("│             Расчет масляного насоса, исходные данные              │", label_and_value);
    // The value cell is 11 characters wide: two spaces, six for the number and three spaces.
    report.line("│ Частота вращения коленвала_________________ n [1/мин] │  %6.0f   │", in.rated_speed);
    report.line("│ Количесво теплоты отводимой в масло_______ Qм [КДж/с] │  %6.2f   │", in.heat_to_oil);
    report.line("│ Средняя теплоемкость масла___________ Cм [кДж/(кг*К)] │  %6.2f   │", in.oil_heat_capacity);
    // A number wider than its field pushes the border: 900 prints as 900.00 and just fits, while
    // 1000 prints as 1000.00 and takes one character more.
    report.line("│ Плотность масла___________________________ √м [кг/м³] │  %6.2f   │", in.oil_density);
    report.line("│ Подогрев масла в двигателе____________________ tм [С] │  %6.2f   │", in.oil_heating);
    report.line("│ Коэффициент действител. производ. насоса______ Кд [-] │  %6.2f   │", in.delivery_reserve);
    report.line("│ Объемный коэффициент подачи насоса____________ ▒n [-] │  %6.2f   │", in.volumetric_efficiency);
    report.line("│ Передаточное отношение привода насоса________ iпр [-] │  %6.2f   │", in.drive_ratio);
    report.line("│ Модуль зацепления_____________________________ m [мм] │  %6.2f   │", in.gear_module);
    report.line("│ Число зубьев___________________________________ z [-] │  %6.2f   │", in.teeth);
    report.line("│ Перепад данления в системе______ (Pвход-Pвыход) [МПа] │  %6.2f   │", in.pressure_rise);
    report.line("│ Механический КПД насоса_______________________ ▒м [-] │  %6.2f   │", in.mechanical_efficiency);
    report.close_table();
}

void report_results(Report& report, const OilPump& out) {
    report.open_table("│           Расчет масляного насоса, результаты расчета             │", label_and_value);
    // The flows in m³/s are small, so they get five decimals: 0.00052 would print as 0.00 with
    // two. The wider number takes one of the trailing spaces, which keeps the cell at 11.
    report.line("│ Циркуляционный расход масла в насосе_______ Vц [м³/c] │  %7.5f  │", out.circulating_flow);
    report.line("│ Действительная производительность насоса___ Vд [м³/c] │  %7.5f  │", out.actual_delivery);
    report.line("│ Теоритическая производительнось насоса_____ Vт [м³/c] │  %7.5f  │", out.theoretical_delivery);
    report.line("│ Наружный диамерт шестерни масляного насоса Dг    [мм] │  %6.1f   │", out.outer_diameter);
    report.line("│ Начальный диаметр масленного насоса_______ Do    [мм] │  %6.1f   │", out.pitch_diameter);
    report.line("│ Частота вращения шестерни_________________ nш [1/мин] │  %6.0f   │", out.gear_speed);
    // This label needs two lines; the first has a blank cell and takes no value, the second
    // carries the number.
    report.line("│ Максимальная окружная скорость на наружном            │           │");
    report.line("│ диаметре шестерни_________________________ Vг   [м/с] │  %6.2f   │", out.tip_speed);
    report.line("│ Высота зуба шестерни маслянного насоса_____ h    [мм] │  %6.1f   │", out.tooth_height);
    report.line("│ Длина зуба шестерни маслянного насоса______ b    [мм] │  %6.1f   │", out.tooth_length);
    report.line("│ Мощность, затрачиваемая на привод насоса___ Nн  [кВт] │  %6.2f   │", out.power);
    report.close_table();
}

}  // namespace

void report_oil_pump(Report& report, const OilPumpInput& in, const OilPump& out) {
    report_inputs(report, in);
    report.blank_line();
    report_results(report, out);
}

}  // namespace enginecalc::systems
