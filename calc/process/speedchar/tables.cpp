/*
 * Prints the speed characteristic as two tables, first the rated engine with its regime speeds,
 * then one row per regime closed by the adaptability. The values come ready from the calculation
 * and are only rounded by their formats. The indicated torque is not among the printed columns.
 */
#include "calc/process/speedchar/tables.hpp"

namespace enginecalc::process {
namespace {

void report_inputs(Report& report, const RatedEngine& in) {
    report.open_table("│        Внешняя скоростная характеристика, исходные данные         │", {55, 11});
    report.line("│ Рабочий объем двигателя...................... iVh [л] │  %6.2f   │", in.displacement);
    report.line("│ Номинальная эффективная мощность двигателя.. Nн [кВт] │  %6.0f   │", in.power);
    report.line("│ Удельный расход топлива ................. ge [г/кВтч] │  %6.2f   │", in.consumption);
    report.line("│ Тактнось двигателя............................. ░ [-] │  %6.0f   │", in.strokes);
    // The speeds are picked by fixed index, so the labels depend on the order of the regimes. The
    // rated speed sits at index 4, between n4 and n5, which puts n5 at index 5.
    report.line("│ Минимальная частота вращения двигателя ... n1 [1/мин] │  %6.0f   │", in.speeds[0]);
    report.line("│ Промежуточная частота вращения двигателя . n2 [1/мин] │  %6.0f   │", in.speeds[1]);
    report.line("│ Частота вращения двигателя при Mмах....... n3 [1/мин] │  %6.0f   │", in.speeds[2]);
    report.line("│ Промежуточная частота вращения двигателя . n4 [1/мин] │  %6.0f   │", in.speeds[3]);
    report.line("│ Номинальная частота вращения двигателя.... nн [1/мин] │  %6.0f   │", in.speeds[4]);
    report.line("│ Максимальная частота вращения двигателя .. n5 [1/мин] │  %6.0f   │", in.speeds[5]);
    report.close_table();
}

void report_results(Report& report, const SpeedCharacteristic& out) {
    // The ten widths sum to 58, and with the nine bars between them they fill the same 67
    // characters as the title.
    report.open_table("│        Результаты расчета внешней скоростной характеристики       │",
                      {7, 4, 6, 6, 6, 5, 5, 8, 6, 5});
    report.line("│   n   │alfa│  pe  │  pm  │  pi  │  Ne │  Me │   ge   │  Gt  │  ▒v │");
    report.line("│[1/мин]│[-] │[Мпа] │[Мпа] │ [Мпа]│[кВт]│[Нм] │[г/кВтч]│[кг/ч]│ [ ] │");
    report.rule();
    const auto row = report.row<double, double, double, double, double, double, double, double, double, double>(
        "│ %5d │%4.2f│%6.4f│%6.4f│%6.4f│%5.1f│%5.1f│  %6.1f│%6.2f│%5.3f│");
    // The arguments follow the column heads and not the order of the struct: effective pressure
    // comes before loss pressure. As all ten are double, two swapped ones would still compile and
    // print under the wrong head.
    for (const FullLoadPoint& point : out.points) {
        report.line(row, point.speed, point.excess_air, point.effective_pressure, point.loss_pressure,
                    point.indicated_pressure, point.power, point.effective_torque, point.consumption, point.fuel_flow,
                    point.volumetric_efficiency);
    }
    // The last row has two columns instead of ten, so the rule is drawn again for widths of 54 and
    // 12.
    report.rule({54, 12});
    report.line("│ Коэффициент приспособляемости ................ K [-] │  %6.2f    │", out.adaptability);
    report.close_table();
}

}  // namespace

void report_speed_characteristic(Report& report, const RatedEngine& in, const SpeedCharacteristic& out) {
    report_inputs(report, in);
    report_results(report, out);
}

}  // namespace enginecalc::process
