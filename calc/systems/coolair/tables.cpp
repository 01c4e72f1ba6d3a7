/*
 * Prints the air path as two boxed tables: first the air, core, engine and fan data, then the flow
 * and fan results. A FanStage brings four parts, of which path and design feed the first table,
 * channel and duty the second; the engine adds only its speed and power. Values go out as they are
 * held, in cells of 11 columns.
 */
#include "calc/systems/coolair/tables.hpp"

#include "calc/systems/cooling_rows.hpp"
#include "calc/systems/table_columns.hpp"

namespace enginecalc::systems {
namespace {

void report_inputs(Report& report, const RatedPoint& engine, const AirPath& path, const FanDesign& fan) {
    report.open_table("│                     Расчет воздушного тракта                      │", label_and_value);
    report.line("│ Скорость воздуха............................ єв [м/с] │  %6.2f   │", path.velocity);
    report.line("│ Глубина радиатора............................. L [мм] │  %6.1f   │", path.depth);
    report.line("│ Ширина радиаторной трубки..................... c [мм] │  %6.1f   │", path.tube_width);
    report.line("│ Толщина ленты гофра или пластины......... $пл(л) [мм] │  %6.2f   │", path.fin_thickness);
    report.line("│ Высота трубки элемента........................ h [мм] │  %6.1f   │", path.element_height);
    report.line("│ Средняя температура воздуха................. tвср [C] │  %6.1f   │", path.mean_temperature);
    report.line("│ Плотность воздуха......................... √в [кг/м³] │  %6.2f   │", path.density);
    // Less the tube width above, this gives the gap between tubes: a pitch of 10 mm and a width of
    // 2.5 mm leave 7.5 mm.
    report.line("│ Размер элемента по фронту радиатора........ Sфр  [мм] │  %6.1f   │", path.tube_pitch);
    // channel_flow divides by this value, so at the same open share a larger one means a narrower
    // channel in the second table.
    report.line("│ Коэффициент компактности...................... fi [-] │  %6.0f   │", path.compactness);
    report.line("│ Частота вращения коленчатого вала двигателя n [1/мин] │  %6.0f   │", engine.speed);
    report.line("│ Номинальная мощность двигателя...............Ne [кВт] │  %6.2f   │", engine.power);
    report.line("│ Передаточное отношение привода вентилятора.... iв [-] │  %6.2f   │", fan.drive_ratio);
    report.line("│ Диаметр вентилятора.......................... Dв [мм] │  %6.2f   │", fan.diameter);
    report.line("│ Диаметр втулки вентилятора.................. dвт [мм] │  %6.2f   │", fan.hub_diameter);
    report.line("│ Число лопастей................................ zл [-] │  %6.0f   │", fan.blades);
    report.line("│ Ширина лопастей.............................. bл [мм] │  %6.2f   │", fan.blade_width);
    report.line("│ Угол наклона лопастик потоку воздуха....... Ол [град] │  %6.2f   │", fan.blade_angle);
    report.line("│ КПД вентилятора............................... ▒в [-] │  %6.2f   │", fan.efficiency);
    report.close_table();
}

void report_results(Report& report, const ChannelFlow& channel, const FanDuty& duty) {
    report.open_table("│                     Расчет воздушного тракта                      │", label_and_value);
    report.line("│ Частота вращения вентилятора.............. nв [1/мин] │  %6.1f   │", duty.speed);
    report.line("│ Окружная скорость лопасти вентилятора....... Uв [м/с] │  %6.1f   │", duty.tip_speed);
    // Only a heading, so its value cell stays blank; report_flows_and_pressures continues the
    // table below it.
    report.line("│ Объемный расход воздуха,проходящего                   │           │");
    report_flows_and_pressures(report, duty);
    // The drag grows with the depth counted in channel diameters: a depth of 40 mm and a diameter
    // of 0.004 m make 10, so it is ten times the friction factor.
    report.line("│ Коэффициент аэродинамического сорпотив.рад..... ∙ [-] │  %6.1f   │", channel.drag);
    // A value such as 1.5e-05 would show as 0.00 in the usual %6.2f.
    report.line("│ Кинематическая вязкость воздуха............. в [м/с²] │  %3.1e  │", duty.air_viscosity);
    report.line("│ Эквивалентный диаметр возд. канала рад...... dэв [мм] │  %6.4f   │", channel.diameter);
    // Velocity times diameter over viscosity: 10 m/s, 0.003 m and 1.5e-05 m²/s give 2000.0. The
    // six columns hold up to 9999.9.
    report.line("│ Критерий Рельнольдца......................... Reв [-] │  %6.1f   │", channel.reynolds);
    report.line("│ Мощность вентилятора........................ Nв [кВт] │  %6.1f   │", duty.power);
    report.line("│ Доля мощности затрач. на привод вент...... Nв/Nдв [-] │  %6.2f   │", duty.power_share);
    report.close_table();
}

}  // namespace

void report_air_path(Report& report, const RatedPoint& engine, const FanStage& fan) {
    report_inputs(report, engine, fan.path, fan.design);
    report.blank_line(0);
    report.blank_line(0);
    report_results(report, fan.channel, fan.duty);
}

}  // namespace enginecalc::systems
