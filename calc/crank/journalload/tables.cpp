/*
 * Prints the results of the journal load calculation as boxed tables, using the shared helpers for
 * boxes, titles and layout rows. report_loads walks the cranks in order and gives each a block for
 * its pin, followed by one for the main journal behind it. Both blocks print the load figures
 * first and then hand over to report_wear for the wear rows they share. Nothing is kept between
 * calls: rows go to the report as they are made, so the order of calls is the order on the page.
 */
#include "calc/crank/journalload/tables.hpp"

#include "calc/crank/shared_tables.hpp"

namespace enginecalc::crank {
namespace {

// The caller supplies the zone row because its label is spaced differently for pins and main
// journals; it must take exactly one integer, the zone length in degrees.
void report_wear(Report& report, const WearFigures& wear, const Format<int>& zone_row) {
    report.line("│Максимальное значение ............................ [-] │  %7.2f  │", wear.extremes.max);
    report.line("│Минимальное  значение ............................ [-] │  %7.2f  │", wear.extremes.min);
    report.line("│Среднее значение ................................. [-] │  %7.2f  │", wear.mean);
    report.line(zone_row, wear.zone_length);
    report.line("│Рекомендуемый угол расположения масл. отверстия |м [-] │  %7d  │", wear.oil_hole_angle);
}

void report_pin(Report& report, int number, const JournalFigures& pin) {
    report.line("│Нагрузка на шатунную шейку %d                           │           │", number);
    report.line("│Максимальное значение .................... Rшшmax [кН] │  %7.2f  │", pin.load.max);
    report.line("│Минимальное  значение .................... Rшшmin [кН] │  %7.2f  │", pin.load.min);
    report.line("│Среднее значение .......................... Rшшср [кН] │  %7.2f  │", pin.load.mean);
    report.line("│Среднее значение в петле ................. Rшшср' [кН] │  %7.2f  │", pin.load.loop_mean);
    report.line("│Значения износа шатунной шейки                         │           │");
    report_wear(report, pin.wear, "│Угол максимального износа...................... |и [-] │  %7d  │");
}

void report_main_journal(Report& report, int number, const JournalFigures& journal) {
    report.line("│Нагрузка на коренную шейку %d                           │           │", number);
    report.line("│Максимальное значение .................... Rкшmax [кН] │  %7.2f  │", journal.load.max);
    report.line("│Минимальное  значение .................... Rкшmin [кН] │  %7.2f  │", journal.load.min);
    report.line("│Среднее значение .......................... Rкшср [кН] │  %7.2f  │", journal.load.mean);
    report.line("│Среднее значение в петле ................. Rкшср' [кН] │  %7.2f  │", journal.load.loop_mean);
    report.line("│Значения износа коренной шейки                         │           │");
    report_wear(report, journal.wear, "│Угол максимального износа ..................... |и [-] │  %7d  │");
}

}  // namespace

void report_load_inputs(Report& report, const LoadedShaft& shaft, double bore) {
    report_engine(report, "│       Исходные данные для формирования нагрузок на шейки КВ       │", shaft.layout,
                  shaft.stroke, bore);
}

void report_loads(Report& report, double speed, std::span<const CrankFigures> cranks) {
    open_regime_box(report, "│             Результаты расчета нагрузок на шейки КВ               │", speed);
    // Pins count from 1 and main journals from 2, since a journal is taken as the one behind its
    // crank: two cranks print pin 1, journal 2, pin 2, journal 3. The increment in the second call
    // also moves on to the next pin, so the two calls must keep this order.
    for (int number = 1; const CrankFigures& crank : cranks) {
        report_pin(report, number, crank.pin);
        report_main_journal(report, ++number, crank.main_journal);
    }
    close_box(report);
}

void report_no_loads(Report& report, int regime) {
    // The regime number is put into the title here because report_not_calculated takes finished
    // text, not a format with arguments.
    report_not_calculated(report,
                          format("│             Расчет нагрузок на шейки КВ, %d-й режим                │", regime));
}

}  // namespace enginecalc::crank
