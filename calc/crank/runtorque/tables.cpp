/*
 * Prints the inputs and results of the running torque calculation. For a regime, report_torques
 * opens the box with the speed, adds a pin and a main journal block for each crank, and closes
 * with the engine's torque. That last block repeats the figures of the final main journal, under
 * the engine's own heading and with the non-uniformity added.
 */
#include "calc/crank/runtorque/tables.hpp"

#include "calc/crank/shared_tables.hpp"

namespace enginecalc::crank {
namespace {

void report_crank(Report& report, int crank, const Torque& pin, const Torque& journal) {
    report.line("│Набегающий момент на шатунную шейку %d                  │           │", crank);
    report.line("│Максимальное значение ................... Mшшmax [Н*м] │  %7.2f  │", pin.extremes.max);
    report.line("│Минимальное  значение ................... Mшшmin [Н*м] │  %7.2f  │", pin.extremes.min);
    report.line("│Среднее значение ......................... Mшшср [Н*м] │  %7.2f  │", pin.mean);
    // The journal behind crank 1 is main journal 2; the one in front of crank 1 has no block.
    report.line("│Набегающий момент на коренную шейку %d                  │           │", crank + 1);
    report.line("│Максимальное значение ................... Mкшmax [Н*м] │  %7.2f  │", journal.extremes.max);
    report.line("│Минимальное  значение ................... Mкшmin [Н*м] │  %7.2f  │", journal.extremes.min);
    report.line("│Среднее значение ......................... Mкшср [Н*м] │  %7.2f  │", journal.mean);
}

void report_engine_torque(Report& report, const Torque& torque) {
    report.line("│Крутящий момент                                        │           │");
    report.line("│Максимальное значение .................... Mкmax [Н*м] │  %7.2f  │", torque.extremes.max);
    report.line("│Минимальное  значение .................... Mкmin [Н*м] │  %7.2f  │", torque.extremes.min);
    report.line("│Среднее значение .......................... Mкср [Н*м] │  %7.2f  │", torque.mean);
    // The swing divided by the mean: a maximum of 300, a minimum of -100 and a mean of 200 give
    // (300 + 100) / 200 = 2.00. A zero mean prints 0.00.
    report.line("│Неравномерность крутящего момента .............. # [-] │  %7.2f  │", torque.non_uniformity());
}

}  // namespace

void report_torque_inputs(Report& report, Layout layout, double stroke, double bore) {
    report_engine(report, "│         Исходные данные для расчета набегающих моментов           │", layout, stroke,
                  bore);
}

void report_torques(Report& report, double speed, std::span<const CrankTorques> torques) {
    open_regime_box(report, "│            Результаты расчета набегающих моментов                 │", speed);
    // The number is raised before use, so the first element is printed as crank 1.
    for (int crank = 0; const auto& [pin, journal] : torques) report_crank(report, ++crank, pin, journal);
    // Requires at least one crank, since back() of an empty span is undefined.
    report_engine_torque(report, torques.back().journal);
    close_box(report);
}

void report_no_torques(Report& report) {
    report_not_calculated(report, "│               Расчет набегающих моментов на шейки КВ              │"_cp);
}

}  // namespace enginecalc::crank
