/*
 * Prints the frame and the common rows of a two-column crank table. The rows are literal text with
 * their own borders, so they belong between `open_crank_table` and `close_crank_table`.
 */
#include "calc/strength/crank_tables.hpp"

namespace enginecalc::strength {

void open_crank_table(Report& report, const Format<>& title_line) {
    // The widths must match the rows below: two spaces, a six-character number and three spaces
    // make 11.
    report.open_table(title_line, {55, 11});
    report.empty_row();
}

void close_crank_table(Report& report) {
    report.empty_row();
    report.close_table();
}

void report_crank(Report& report, const CrankSection& crank) {
    report.line("│ Число цилиндров двигателя...................... i [-] │  %6.0f   │", crank.engine.cylinders);
    report.line("│ Тип компоновки ДВС (1- линейная; 2- V-обр.) тип_к [-] │  %6.0f   │", crank.engine.banks);
    report.line("│ Номинальная частота вращения.............. nн [1/мин] │  %6.0f   │", crank.rated_speed);
    report.line("│ Номер расcчетной секции вала.................. Nc [-] │  %6.0f   │", crank.number);
    report.line("│ Радиус кривошипа.............................. r [мм] │  %6.1f   │", crank.radius());
    report.line("│ Длина кривошипа............................... l [мм] │  %6.1f   │", crank.length());
}

void report_web_positions(Report& report, const CrankSection& crank) {
    // Each distance is from the journal on that web's own side, so the two don't share an origin.
    report.line("│ Расстояние от середины к.ш. до ц.м. 1-й щеки  a1 [мм] │  %6.1f   │", crank.sides[0].web_position);
    report.line("│ Расстояние от середины к.ш. до ц.м. 2-й щеки  a2 [мм] │  %6.1f   │", crank.sides[1].web_position);
}

}  // namespace enginecalc::strength
