/*
 * Prints the two tables of the journal strength report, first the inputs and then the results for
 * the main journal and the crankpin. Control starts in report_journal_strength, which opens a
 * table, lets the helpers append their rows and closes it again. The helpers only format what the
 * structs hold and keep no state, so the order of the calls is the order on the page. The rows are
 * laid out as a label cell of 55 columns and a value cell of 11, and an edited label has to keep
 * its width for the borders to line up.
 */
#include "calc/strength/journalstrength/tables.hpp"

#include "calc/strength/crank_tables.hpp"

namespace enginecalc::strength {
namespace {

// Lists geometry and masses. report_crank and report_web_positions add rows of their own where
// they are called, so moving either call moves its rows within the table.
void report_design(Report& report, const CrankSection& crank, const JournalsInput& in) {
    // The binding compiles only while crank.sides has exactly two elements. The first is the side
    // that check_crankpin pairs with the first oil hole, the second the one it pairs with the
    // second hole and the split angle.
    const auto& [first, second] = crank.sides;
    report_crank(report, crank);
    // The number takes at least six columns and the spaces around it five, which makes 11. With
    // one decimal that holds up to 9999.9; 10000.0 needs seven columns and pushes the right border
    // out by one.
    report.line("│ Длина коренной шейки........................ l_k [мм] │  %6.1f   │", crank.journal_length);
    report.line("│ Диаметр коренной шейки...................... D_k [мм] │  %6.1f   │", in.main.diameter);
    report.line("│ Диаметр полости коренной шейки.............. d_k [мм] │  %6.1f   │", in.main.bore);
    report.line("│ Длина шатунной шейки........................ l_s [мм] │  %6.1f   │", crank.pin_length);
    report.line("│ Диаметр шатунной шейки...................... D_s [мм] │  %6.1f   │", in.pin.diameter);
    report.line("│ Диаметр полости шатунной шейки.............. d_s [мм] │  %6.1f   │", in.pin.bore);
    // The stresses do not depend on this offset: check_journal takes the section modulus of a bore
    // that is concentric with the journal.
    report.line("│ Эксцентриситет полости шатунной шейки....... e_s [мм] │  %6.1f   │", in.cavity_offset);
    report.line("│ Угол масляного отверстия шатунной шейки  fi_m1 [град] │  %6.2f   │", in.first_hole_angle);
    // Printed whatever the number of rods, although check_crankpin uses this angle only when there
    // are two and otherwise takes the first hole's angle for both sides.
    report.line("│ Угол масляного отверстия 2-го шатуна.... fi_m2 [град] │  %6.2f   │", in.second_hole_angle);
    report.line("│ Угол между шейками (смещение шеек при V-обр.)  [град] │  %6.2f   │", crank.split_angle);
    report.line("│ Масса шатунной шейки........................ m_s [кг] │  %6.3f   │", crank.pin_mass);
    report.line("│ Масса неуравновешенной части 1-й щеки...... m_h1 [кг] │  %6.3f   │", first.web_mass);
    report.line("│ Масса неуравновешенной части 2-й щеки...... m_h2 [кг] │  %6.3f   │", second.web_mass);
    report_web_positions(report, crank);
    report.line("│ Масса 1-го противовеса.................... m_pr1 [кг] │  %6.3f   │", first.weight_mass);
    report.line("│ Расст-ие от оси вр-ия до ц. м. 1-го против... c1 [кг] │  %6.3f   │", first.weight_position);
    report.line("│ Расcт. от центра 1-й к.ш. до ц.м. 1-го прот.  r1 [кг] │  %6.3f   │", first.weight_radius);
    report.line("│ Угол откл-ия 1-го против. от пл. кривош.  bet1 [град] │  %6.2f   │", first.weight_angle);
    report.line("│ Масса 2-го противовеса.................... m_pr1 [кг] │  %6.3f   │", second.weight_mass);
    report.line("│ Расст-ие от оси вр-ия до ц. м. 2-го против... c2 [кг] │  %6.3f   │", second.weight_position);
    report.line("│ Расcт. от центра 2-й к.ш. до ц.м. 2-го прот.  r2 [кг] │  %6.3f   │", second.weight_radius);
    report.line("│ Угол откл-ия 2-го против. от пл. кривош.  bet2 [град] │  %6.2f   │", second.weight_angle);
}

// One steel serves both journals, so these rows appear once. Each pair of rows gives bending first
// and torsion second, the reverse of the order in which the stresses are checked and reported.
void report_steel(Report& report, const CrankSteel& steel) {
    report.line("│ Параметры материала коленчатого вала:                 │           │");
    // Listed for the reader: check_journal passes on only the torsion and bending parts of the
    // steel, so this value enters neither safety factor there.
    report.line("│ Предел прочности......................... Sig_v [МПа] │  %6.1f   │", steel.ultimate_strength);
    report.line("│ Предел текучести при изгибе.............. Sig_t [МПа] │  %6.1f   │", steel.bending.yield_limit);
    report.line("│ Предел текучести при кручении............ Tau_t [МПа] │  %6.1f   │", steel.torsion.yield_limit);
    report.line("│ Пределы усталости (выносливости):                     │           │");
    report.line("│ При изгибе............................... Sig_1 [МПа] │  %6.1f   │", steel.bending.fatigue_limit);
    report.line("│ При кручении............................. Tau_1 [МПа] │  %6.1f   │", steel.torsion.fatigue_limit);
    report.line("│ Коэффициенты приведения цикла к симметричному:        │           │");
    report.line("│ При изгибе................................. alf_s [-] │  %6.3f   │", steel.bending.mean_sensitivity);
    report.line("│ При кручении............................... alf_t [-] │  %6.3f   │", steel.torsion.mean_sensitivity);
}

// `journal` is the main journal. Both parameters have the same type, so swapped arguments would
// compile and print each journal's factors under the other's heading.
void report_stress_raisers(Report& report, const Journal& journal, const Journal& pin) {
    report.line("│ Коренная шейка:                                       │           │");
    // A heading row has no conversion and leaves its value cell blank. The rows for tangential
    // stresses show the in_torsion factors, those for normal stresses the in_bending ones. In this
    // block a symbol ending in k belongs to the main journal and one ending in s to the crankpin.
    report.line("│ Касательные напряжения:                               │           │");
    report.line("│ Коэффициент концентрации напряжений.......... Ktk [-] │  %6.3f   │",
                journal.in_torsion.concentration);
    report.line("│ Mасштабный коэффициент...................... Emtk [-] │  %6.3f   │", journal.in_torsion.scale);
    report.line("│ Коэф. поверхностной чувствительности........ Eptk [-] │  %6.3f   │", journal.in_torsion.surface);
    report.line("│ Нормальные напряжения:                                │           │");
    report.line("│ Коэффициент концентрации напряжений.......... Ksk [-] │  %6.3f   │",
                journal.in_bending.concentration);
    report.line("│ Масштабный коэффициент...................... Emsk [-] │  %6.3f   │", journal.in_bending.scale);
    report.line("│ Коэф. поверхностной чувствительности........ Epsk [-] │  %6.3f   │", journal.in_bending.surface);
    report.line("│ Шатунная шейка:                                       │           │");
    report.line("│ Касательные напряжения:                               │           │");
    report.line("│ Коэффициент концентрации напряжений.......... Kts [-] │  %6.3f   │", pin.in_torsion.concentration);
    report.line("│ Mасштабный коэффициент...................... Emts [-] │  %6.3f   │", pin.in_torsion.scale);
    report.line("│ Коэф. поверхностной чувствительности........ Epts [-] │  %6.3f   │", pin.in_torsion.surface);
    report.line("│ Нормальные напряжения:                                │           │");
    report.line("│ Коэффициент концентрации напряжений.......... Kss [-] │  %6.3f   │", pin.in_bending.concentration);
    report.line("│ Масштабный коэффициент...................... Emss [-] │  %6.3f   │", pin.in_bending.scale);
    report.line("│ Коэф. поверхностной чувствительности........ Epss [-] │  %6.3f   │", pin.in_bending.surface);
}

// Prints torsion, then bending, then the safety under both. report_crankpin repeats the same
// sequence of rows for the pin, so a row added or moved here usually needs the same change there.
void report_main_journal(Report& report, const JournalStrength& out) {
    report.line("│ Расчет коренной шейки на кручение:                    │           │");
    // The moduli are small numbers in m³, hence four significant digits instead of fixed decimals.
    // A solid journal of 80 mm has 0.0001005 m³ in torsion; these nine characters and the two
    // spaces fill the 11 columns.
    report.line("│ Момент сопротивления круч. коренной шейки  Wt_k [м^3] │ %6.4g │", out.torsion_modulus);
    report.line("│ Максимальное касательное напряжение..... tmax_k [МПа] │  %6.2f   │", out.torsion.first_side.max);
    report.line("│ Минимальное  касательное напряжение..... tmin_k [МПа] │  %6.2f   │", out.torsion.first_side.min);
    // The extremes above come from first_side, the mean and the amplitude from the judged cycle.
    // Torsion has a single curve, so there is no second side to choose from.
    report.line("│ Среднее напряжение цикла.................. tm_k [МПа] │  %6.2f   │", out.torsion.judged.mean());
    report.line("│ Амплитуда цикла........................... ta_k [МПа] │  %6.2f   │", out.torsion.judged.amplitude());
    report.line("│ Запас прочности шейки по касат. напряжениям  nt_k [-] │  %6.3f   │", out.torsion.safety);
    report.line("│ Расчет коренной шейки на изгиб:                       │           │");
    report.line("│ Момент сопротивления изгибу шатунной шейки Ws_k [м^3] │ %6.4g │", out.bending_modulus);
    // These extremes belong to the first side, while the mean and the amplitude below follow the
    // side that was judged. When that is the second side, the four rows do not describe one cycle.
    // The main journal's moment is built from the magnitude of the reaction, so its stress does
    // not change sign.
    report.line("│ Максимальное нормальное напряжение...... smax_k [МПа] │  %6.2f   │", out.bending.first_side.max);
    report.line("│ Минимальное  нормальное напряжение...... smin_k [МПа] │  %6.2f   │", out.bending.first_side.min);
    report.line("│ Среднее напряжение цикла.................. sm_k [МПа] │  %6.2f   │", out.bending.judged.mean());
    report.line("│ Амплитуда цикла........................... sa_k [МПа] │  %6.2f   │", out.bending.judged.amplitude());
    report.line("│ Запас прочности шейки по норм. напряжениям   ns_k [-] │  %6.3f   │", out.bending.safety);
    // Comes from the two safety factors printed above, which check_journal combines once both
    // checks are done.
    report.line("│ Cуммарный запас прочности коренной шейки   nsum_k [-] │  %6.3f   │", out.safety);
}

// Takes the same struct as report_main_journal and cannot tell whose results it holds; only the
// call in report_journal_strength puts the pin's values under the pin's labels.
void report_crankpin(Report& report, const JournalStrength& out) {
    report.line("│ Расчет шатунной шейки на кручение:                    │           │");
    report.line("│ Момент сопротивления круч. шатунной шейки  Wt_s [м^3] │ %6.4g │", out.torsion_modulus);
    report.line("│ Максимальное касательное напряжение..... tmax_s [МПа] │  %6.2f   │", out.torsion.first_side.max);
    report.line("│ Минимальное  касательное напряжение..... tmin_s [МПа] │  %6.2f   │", out.torsion.first_side.min);
    report.line("│ Среднее напряжение цикла.................. tm_s [МПа] │  %6.2f   │", out.torsion.judged.mean());
    report.line("│ Амплитуда цикла........................... ta_s [МПа] │  %6.2f   │", out.torsion.judged.amplitude());
    report.line("│ Запас прочности шейки по касат-м напряжениям nt_s [-] │  %6.3f   │", out.torsion.safety);
    report.line("│ Расчет шатунной шейки на изгиб:                       │           │");
    report.line("│ Момент сопротивления изгибу шатунной шейки Ws_s [м^3] │ %6.4g │", out.bending_modulus);
    // The pin's moment is a projection on the direction of the oil hole, less the relief by the
    // web and the counterweight, so both extremes may be negative. The sign takes a column: -99.99
    // still fits into six, -100.00 widens the cell by one.
    report.line("│ Максимальное нормальное напряжение...... smax_s [МПа] │  %6.2f   │", out.bending.first_side.max);
    report.line("│ Минимальное  нормальное напряжение...... smin_s [МПа] │  %6.2f   │", out.bending.first_side.min);
    report.line("│ Среднее напряжение цикла.................. sm_s [МПа] │  %6.2f   │", out.bending.judged.mean());
    report.line("│ Амплитуда цикла........................... sa_s [МПа] │  %6.2f   │", out.bending.judged.amplitude());
    report.line("│ Запас прочности шейки по норм. напряжениям   ns_s [-] │  %6.3f   │", out.bending.safety);
    report.line("│ Cуммарный запас прочности шатунной шейки   nsum_s [-] │  %6.3f   │", out.safety);
}

}  // namespace

// `journal` and `pin` are of one type, so their order at the call matters: the first goes under
// the main journal's labels, the second under the crankpin's.
void report_journal_strength(Report& report, const CrankSection& crank, const JournalsInput& in,
                             const JournalStrength& journal, const JournalStrength& pin) {
    // The title spans both cells and the border between them: 55 + 1 + 11 = 67 columns. Each table
    // opened has to be closed before the next begins.
    open_crank_table(report, "│                         Исходные данные                           │");
    report_design(report, crank, in);
    report_steel(report, in.steel);
    report_stress_raisers(report, in.main, in.pin);
    close_crank_table(report);
    report.blank_line();

    open_crank_table(report, "│      Прочностной расчет коленчатого вала. Результаты расчета      │");
    report_main_journal(report, journal);
    report_crankpin(report, pin);
    close_crank_table(report);
}

}  // namespace enginecalc::strength
