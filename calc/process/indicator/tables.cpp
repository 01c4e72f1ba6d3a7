/*
 * Lays out the text report of an indicator diagram as three tables: the inputs, the mean indicated
 * pressures and the pressure curves. The public function reserves room, then calls one helper per
 * table in that order. The helpers share nothing but the Report they append to and print values as
 * given. Rows are typed with their own box bars, so the widths passed to open_table must agree
 * with those bars.
 */
#include "calc/process/indicator/tables.hpp"

namespace enginecalc::process {
namespace {

void report_inputs(Report& report, const DiagramInput& in) {
    // The widths 55 and 11 and the bar between them make up the 67 characters inside the frame.
    // Each value field has to fill its 11: 2 + 6 + 3 around %6.0f, 4 + 4 + 3 around %4d.
    report.open_table("│         Расчет индикаторной диаграммы, исходные данные            │", {55, 11});
    report.line("│Частота вращения двигателя ................. n [1/мин] │  %6.0f   │", in.speed);
    report.line("│Степень сжатия двигателя ....................... ^ [-] │  %6.0f   │", in.compression_ratio);
    report.line("│Рабочий об[ем двигателя ...................... iVh [л] │  %6.3f   │", in.displacement);
    report.line("│Xoд поршня .................................... S [мм] │  %6.0f   │", in.stroke);
    report.line("│Дезаксаж ...................................... a [мм] │  %6.2f   │", in.cylinder_offset);
    report.line("│Отношение радиуса кривошипа к длине шатуна .....@ [-] │  %6.2f   │", in.rod_ratio);
    report.line("│Показатель политропы сжатия ................... n1 [-] │  %6.2f   │", in.compression_exponent);
    report.line("│Показатель политропы расширения ............... n2 [-] │  %6.2f   │", in.expansion_exponent);
    report.line("│Коэффициент полноты диаграммы .................. | [-] │  %6.2f   │", in.fullness);
    report.line("│Максимальное действ. давление сгорания ..... pzд [МПа] │  %6.2f   │", in.peak_pressure);
    report.line("│Действит. давление в конце сжатия .......... pcд [МПа] │  %6.2f   │", in.compression_pressure);
    report.line("│Действ. давление конца расширения .......... pbд [МПа] │  %6.2f   │", in.release_pressure);
    report.line("│Давление выпуска ............................ pr [ПКВ] │  %6.2f   │", in.exhaust_pressure);
    report.line("│Угол опережения открытия выпускного клапана  |a1 [ПКВ] │    %4d   │", in.valve_advance);
    report.line("│Угол запаздывания закрытия выпускного клапана|a2 [ПКВ] │    %4d   │", in.valve_lag);
    report.line("│Угол отрыва линии сгорания от линии сжатия .. |e [ПКВ] │    %4d   │", in.burn_advance);
    report.line("│Угол достижения pzд ........................ |zд [ПКВ] │    %4d   │", in.peak_lag);
    report.line("│Угол начала расширения по политропе ........ |z2 [ПКВ] │    %4d   │", in.polytrope_lag);
    report.line("│Угол опережения открытия впускного клапана . |b1 [ПКВ] │    %4d   │", in.release_advance);
    report.line("│Угол запаздывания закрытия впускного клапана |b2 [ПКВ] │    %4d   │", in.intake_settles);
    report.line("│Угол опережения зажигания(впрыскивания) ..... |з [ПКВ] │    %4d   │", in.ignition_advance);
    report.line("│Угол начала выпуска при давлении pr .........|pr [ПКВ] │    %4d   │", in.exhaust_settles);
    report.close_table();
}

// Heads two tables with different columns; both sets of widths add up to the same 67 inner
// characters.
constexpr Format<> results_title = "│         Расчет индикаторной диаграммы, результаты расчета         │";

void report_mean_pressures(Report& report, const DiagramInput& in, double indicated_pressure) {
    report.open_table(results_title, {53, 13});
    report.line("│Среднее индикаторное давление(тепл. расчет) ..... pi │  %8.4f   │", in.simulated_pressure);
    // The single calculated pressure is repeated for each cylinder, so 4 cylinders give four equal
    // rows below the value of the thermal calculation.
    for (int cylinder = 1; cylinder <= in.cylinders; ++cylinder) {
        report.line("│Среднее индикаторное давление ................... pi │  %8.4f   │", indicated_pressure);
    }
    report.close_table();
}

void report_curves(Report& report, std::span<const Curve> curves) {
    report.open_table(results_title, {7, 13, 8, 13, 8, 13});
    report.line("│ |,ПКВ │   pi,МПа    │ |,ПКВ  │   pi,МПа    │ |,ПКВ  │   pi,МПа    │");
    report.rule();
    // Built once ahead of the loops, since one format serves all the curves. Its six types follow
    // the placeholders in order.
    const auto row =
        report.row<int, float, int, float, int, float>("│  %3d  │   %8.6f  │   %3d  │   %8.6f  │  %3d   │   %8.6f  │");
    // Cylinders are numbered from 1 in the order of the span; an empty span leaves just the column
    // heads.
    for (int cylinder = 1; const Curve& pressure : curves) {
        report.line("│ Цилиндр # %d                                                       │", cylinder++);
        // Three neighbouring degrees share a row, so cycle_degrees must be a multiple of 3, or
        // angle + 2 would pass the last element. With 720 the last row holds 717, 718 and 719.
        for (int angle = 0; angle < cycle_degrees; angle += 3) {
            report.line(row, angle, pressure[angle], angle + 1, pressure[angle + 1], angle + 2, pressure[angle + 2]);
        }
    }
    report.close_table();
}

}  // namespace

void report_indicator_diagram(Report& report, const DiagramInput& in, double indicated_pressure,
                              std::span<const Curve> curves) {
    // Each curve takes a line for every three degrees and two more, the rest less than 40 lines, of 71 bytes each.
    constexpr std::size_t line_bytes = 71, other_lines = 40, lines_per_curve = cycle_degrees / 3 + 2;
    // With 720 degrees a curve takes 720 / 3 + 2 = 242 lines, so four curves give 71 · (40 + 968)
    // = 71568 bytes.
    report.reserve(line_bytes * (other_lines + lines_per_curve * curves.size()));
    report_inputs(report, in);
    report.blank_line();
    report_mean_pressures(report, in, indicated_pressure);
    report.blank_line();
    report_curves(report, curves);
}

}  // namespace enginecalc::process
