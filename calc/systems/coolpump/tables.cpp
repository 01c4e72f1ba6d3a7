/*
 * Lays out the coolant pump's report as two tables under the same title: first what the
 * calculation started from, then what it found. `report_coolant_pump` splits a finished
 * `PumpStage` between two helpers, each of which opens and closes its own table. Nothing is
 * calculated here; the rows shared with other reports come from the cooling_rows functions, called
 * between the local rows.
 */
#include "calc/systems/coolpump/tables.hpp"

#include "calc/systems/cooling_rows.hpp"
#include "calc/systems/table_columns.hpp"

namespace enginecalc::systems {
namespace {

// The rows draw on three sources, the engine, the coolant path and the pump design, and their
// sequence in the code is their sequence on paper.
void report_inputs(Report& report, const RatedPoint& engine, const CoolantPath& path, const PumpDesign& pump) {
    report.open_table("│                     Расчет жидкостного насоса                     │", label_and_value);
    report.line("│ Скорость жидкости........................... єж [м/с] │  %6.2f   │", path.velocity);
    report.line("│ Площадь поперечного сечения трубок радиатора. Fж [м²] │  %6.4f   │", path.flow_section);
    report.line("│ Высота радиатора.............................. H [мм] │  %6.1f   │", path.radiator_height);
    report.line("│ Длина радиаторной трубки...................... b [мм] │  %6.1f   │", path.tube_length);
    report.line("│ Ширина радиаторной трубки..................... c [мм] │  %6.1f   │", path.tube_width);
    report.line("│ Плотность жидкости........................ √ж [кг/м³] │  %6.0f   │", path.density);
    report.line("│ Высота трубки элемента........................ h [мм] │  %6.1f   │", path.element_height);
    // An exponent form such as 2.5e-05 takes seven characters, so two spaces follow it instead of
    // three; both layouts fill nine columns and keep the border straight.
    report.line("│ Площадь живого сечения одной трубки......... fтр [м²] │  %3.1e  │", path.tube_section);
    report.line("│ Толщина стенки радиаторной трубки........... $тр [мм] │  %6.3f   │", path.tube_wall);
    report.line("│ Средняя температура жидкости................ tжср [С] │  %6.1f   │", path.mean_temperature);
    report.line("│ Частота вращения двигателя................ nn [1/мин] │  %6.0f   │", engine.speed);
    report.line("│ Мощность двигателя.......................... Ne [кВт] │  %6.2f   │", engine.power);
    report.line("│ Передаточное отношение привода................ iн [-] │  %6.2f   │", pump.drive_ratio);
    report.line("│ Число лопаток................................. zл [-] │  %6.0f   │", pump.blades);
    report.line("│ Радиус входного отверстия крыльчатки......... r₁ [мм] │  %6.1f   │", pump.inlet.radius);
    report.line("│ Радиус схода жидкости скрыльчатки............ r₂ [мм] │  %6.1f   │", pump.outlet.radius);
    // The shared rows must be called while this table is open, and here they put the blade sizes
    // between the radii and the blade angles.
    report_blade_sizes(report, pump);
    report.line("│ Угол между относительной скорости W1 и U1.... Є₁ [гр] │  %6.1f   │", pump.inlet.blade_angle);
    report.line("│ Угол между относительной скорости W2 и U2.... Є₂ [гр] │  %6.1f   │", pump.outlet.blade_angle);
    report_efficiencies_and_eye(report, pump);
    report.close_table();
}

// `flow` and `duty` have to come from the same calculation, since the rows of the two are mixed in
// one table.
void report_results(Report& report, const CoolantFlow& flow, const PumpDuty& duty) {
    report.open_table("│                     Расчет жидкостного насоса                     │", label_and_value);
    // Five decimals keep a small flow readable: 0.00123 m³/s fills seven characters, hence the two
    // spaces before the border. From 10 m³/s up the row would grow wider.
    report.line("│ Производительность насоса.................. Vж [м³/с] │  %6.5f  │", flow.volume_flow);
    report.line("│ Расчетная объемная производительность..... Vжр [м³/с] │  %6.5f  │", duty.design_delivery);
    report.line("│ Скорость охлаждения жид& на входе в насос... Vo [м/с] │  %6.3f   │", duty.eye_velocity);
    report.line("│ Общий КПД насоса.............................. ▒н [-] │  %6.2f   │", duty.efficiency);
    report.line("│ Окружная скорость жидкости на входе в колесо U1 [м/с] │  %6.0f   │", duty.inlet.peripheral_speed);
    report.line("│ Окружная скорость жидкости на выходе из кол..U2 [м/с] │  %6.0f   │", duty.outlet.peripheral_speed);
    report_swirl_and_head(report, duty);
    report.line("│ Эквивалентный гидрав. диаметр трубки........ dэж [мм] │  %6.4f   │", flow.diameter);
    report.line("│ Кинематическая вязкость жидкости............ ж [м/с²] │  %3.1e  │", flow.viscosity);
    // Seven columns leave room for Reynolds numbers up to 99999.9, at the cost of one space before
    // the border.
    report.line("│ Критерий Рейнольдца для охлаждающей жидкости. Reж [-] │  %7.1f  │", flow.reynolds);
    report.line("│ Общее сопротивление сети жидкостного тракта.... ∙ [-] │  %6.1f   │", flow.resistance);
    report.line("│ Потери в сети жидкостного тракта............ Hжт [Па] │  %6.0f   │", flow.losses);
    report.line("│ Доля мощности затрач. на привод насоса..... Nн/Nе [-] │  %6.2f   │", duty.power_share);
    report.line("│ Мощность насоса............................. Nн [кВт] │  %6.2f   │", duty.power);
    report.line("│ Частота вращения насоса................. nнас [1/мин] │  %6.1f   │", duty.speed);
    report.close_table();
}

}  // namespace

// Expects a pump that is already calculated, and the same `engine` that it was calculated for;
// otherwise the speed and power in the first table would not belong to the results in the second.
void report_coolant_pump(Report& report, const RatedPoint& engine, const PumpStage& pump) {
    report_inputs(report, engine, pump.path, pump.design);
    report.blank_line(0);
    report.blank_line(0);
    report_results(report, pump.flow, pump.duty);
}

}  // namespace enginecalc::systems
