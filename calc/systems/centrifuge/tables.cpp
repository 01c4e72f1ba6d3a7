/*
 * Prints the centrifuge's inputs and results as two boxed tables, in the units in which the
 * structs hold them. A value cell is 11 columns wide, so the width, precision and surrounding
 * blanks of a format have to change together.
 */
#include "calc/systems/centrifuge/tables.hpp"

#include "calc/systems/table_columns.hpp"

namespace enginecalc::systems {
namespace {

void report_inputs(Report& report, const CentrifugeInput& in) {
    // The title carries its own borders and padding, so a new wording has to keep the 67 columns
    // between them.
    report.open_table("│                Расчет центрифуги, исходные данные                 │", label_and_value);
    report.line("│ Циркуляционный расход масла________________ Vz [м³/с] │  %7.5f  │", in.circulating_flow);
    report.line("│ Плотность масла___________________________ √м [кг/м³] │  %6.2f   │", in.oil_density);
    report.line("│ Коэффициент сжатия струи_______________________ E [-] │  %6.2f   │", in.jet_contraction);
    report.line("│ Диаметр сопла________________________________ dс [мм] │  %6.2f   │", in.nozzle_diameter);
    report.line("│ Расстояние от оси сопла до оси вр. ротора_____ R [мм] │  %6.2f   │", in.nozzle_radius);
    // The 3 is only a minimum: 0.05 prints as 5.0e-02, seven columns, and two blanks on either
    // side fill the cell.
    report.line("│ Момент сопротивления в начале вращ. ротора____ a [Нм] │  %3.1e  │", in.starting_torque);
    report.line("│ Cкорость наростания момента___________ b [Нм/(1/мин)] │  %3.1e  │", in.torque_slope);
    report.line("│ Радиус оси ротора____________________________ r0 [мм] │  %6.2f   │", in.axle_radius);
    report.line("│ Коэффициент расхода масла через солпло______ alfa [-] │  %6.2f   │", in.discharge_factor);
    report.line("│ Коэффициент гидравлических потерь____________ psi [-] │  %6.2f   │", in.loss_factor);
    report.line("│ Коэффициент неполноточности фильтра____________ К [-] │  %6.2f   │", in.flow_share);
    report.close_table();
}

void report_results(Report& report, const Centrifuge& out) {
    report.open_table("│                 Расчет центрифуги, результаты расчета             │", label_and_value);
    // Six decimals make 0.000123 eight columns wide, hence the single blank after it.
    report.line("│ Производительность центрифуги____________ Vрz  [м³/c] │  %7.6f │", out.delivery);
    report.line("│ Площадь отверстия сопла_____________________ Fc [м^2] │  %3.1e  │", out.nozzle_area);
    // The centrifuge run refuses a negative speed before it calls for this report.
    report.line("│ Частота вращения ротора____________________ n [1/мин] │  %6.1f   │", out.speed);
    report.line("│ Давление масла перед центрифугой____________ p1 [МПа] │  %6.3f   │", out.inlet_pressure);
    report.line("│ Мощность затрачиваемая на привод центр._____ Nz [кВт] │  %6.2f   │", out.power);
    report.close_table();
}

}  // namespace

void report_centrifuge(Report& report, const CentrifugeInput& in, const Centrifuge& out) {
    report_inputs(report, in);
    report.blank_line();
    report.blank_line();
    report_results(report, out);
}

}  // namespace enginecalc::systems
