/*
 * Prints the web check as two framed tables, first the inputs and then the results, with rows
 * appearing in the order of the calls. No stress or safety factor is worked out here; they come
 * finished in WebStrength. Column widths are kept by hand, 55 characters for the label and 11 for
 * the value, since the frame is part of the format strings. Result rows draw on both cycles of a
 * StressCheck: the extremes are the first side's, while mean, amplitude and safety belong to the
 * side judged.
 */
#include "calc/strength/webstrength/tables.hpp"

#include "calc/strength/crank_tables.hpp"

namespace enginecalc::strength {
namespace {

// Values go out as they are held, without conversion: the width stays in mm here, while check_webs
// turns it into metres for its own use.
void report_design(Report& report, const CrankSection& crank, const WebsInput& in) {
    const auto& [first, second] = crank.sides;
    report_crank(report, crank);
    report.line("│ Длина коренной шейки........................ l_k [мм] │  %6.2f   │", crank.journal_length);
    report.line("│ Длина шатунной шейки........................ l_s [мм] │  %6.2f   │", crank.pin_length);
    report.line("│ Профиль щеки (1-овальная,2-круглая,3-призматич-ая)[-] │  %6.0f   │", in.profile);
    // The moduli do not rest on this thickness: check_webs divides area by width, so 0.003 m² over
    // 120 mm gives 0.025 m.
    report.line("│ Толщина щеки................................ h_h [мм] │  %6.2f   │", crank.web_thickness);
    report.line("│ Ширина щеки в расчетном сечении............. b_h [мм] │  %6.2f   │", in.width);
    // Significant digits suit a small area in m²: 0.0034 would come out as 0.00 with %6.2f.
    report.line("│ Площадь попер. сечения щеки в расч. сечении f_h [м^2] │  %6.3g  │", in.area);
    report.line("│ Угол между шейками (смещение шеек при V-обр.)  [град] │  %6.2f   │", crank.split_angle);
    report.line("│ Масса шатунной шейки.......................  m_s [кг] │  %6.3f   │", crank.pin_mass);
    report.line("│ Масса неуравновешенной части 1-й щеки.....  m_h1 [кг] │  %6.3f   │", first.web_mass);
    report.line("│ Масса неуравновешенной части 2-й щеки.....  m_h2 [кг] │  %6.3f   │", second.web_mass);
    report_web_positions(report, crank);
    report.line("│ Масса 1-го противовеса.................... m_pr1 [кг] │  %6.3f   │", first.weight_mass);
    report.line("│ Расст-ие от оси вр-ия до ц. м. 1-го против... b1 [кг] │  %6.3f   │", first.weight_position);
    report.line("│ Расcт. от центра 1-й к.ш. до ц.м. 1-го прот.  d1 [кг] │  %6.3f   │", first.weight_radius);
    report.line("│ Угол откл-ия 1-го против. от пл. кривош. bet_1 [град] │  %6.2f   │", first.weight_angle);
    report.line("│ Масса 2-го противовеса.................... m_pr1 [кг] │  %6.3f   │", second.weight_mass);
    report.line("│ Расст-ие от оси вр-ия до ц. м. 2-го против... b2 [кг] │  %6.3f   │", second.weight_position);
    report.line("│ Расcт. от центра 2-й к.ш. до ц.м. 2-го прот.  d2 [кг] │  %6.3f   │", second.weight_radius);
    report.line("│ Угол откл-ия 2-го против. от пл. кривош. bet_2 [град] │  %6.2f   │", second.weight_angle);
}

void report_material(Report& report, const WebsInput& in) {
    // Binds by position, in the order CrankSteel declares its members. Bending and torsion share a
    // type, so swapping them there would still compile and exchange their rows here.
    const auto& [ultimate_strength, bending, torsion] = in.steel;
    const Endurance& tension = in.steel_in_tension;
    report.line("│ Параметры материала коленчатого вала:                 │           │");
    report.line("│ Предел прочности......................... Sig_b [МПа] │  %6.1f   │", ultimate_strength);
    report.line("│ Предел текучести при изгибе.............. Sig_t [МПа] │  %6.1f   │", bending.yield_limit);
    report.line("│ Предел текучести при кручении............ Tau_t [МПа] │  %6.1f   │", torsion.yield_limit);
    report.line("│ Пределы усталости (выносливости):                     │           │");
    report.line("│ При изгибе............................... Sig_1 [МПа] │  %6.1f   │", bending.fatigue_limit);
    report.line("│ При растяжении- сжатии.................. Sig_1p [МПа] │  %6.1f   │", tension.fatigue_limit);
    report.line("│ При кручении............................. Tau_1 [МПа] │  %6.1f   │", torsion.fatigue_limit);
    report.line("│ Коэффициенты приведения цикла к симметричному:        │           │");
    report.line("│ При изгибе..................................alf_s [-] │  %6.3f   │", bending.mean_sensitivity);
    report.line("│ При кручении................................alf_t [-] │  %6.3f   │", torsion.mean_sensitivity);
    report.line("│ При растяжении- сжатии......................alf_р [-] │  %6.3f   │", tension.mean_sensitivity);
    report.line("│ Нормальные напряжения:                                │           │");
    report.line("│ Коэффициент концентрации напряжений.......... Kth [-] │  %6.3f   │", in.for_shear.concentration);
    report.line("│ Mасштабный коэффициент...................... Emth [-] │  %6.3f   │", in.for_shear.scale);
    report.line("│ Коэф. поверхностной чувствительности........ Epth [-] │  %6.3f   │", in.for_shear.surface);
    report.line("│ Касательные напряжения:                               │           │");
    report.line("│ Коэффициент концентрации напряжений.........  Ksh [-] │  %6.3f   │", in.for_normal.concentration);
    report.line("│ Масштабный коэффициент.....................  Emsh [-] │  %6.3f   │", in.for_normal.scale);
    report.line("│ Коэф. поверхностной чувствительности........ Epsh [-] │  %6.3f   │", in.for_normal.surface);
}

// With extremes of 30 and -10 MPa on the first side and 50 and -10 on the second, the means are 10
// and 20, so the second is judged. The rows then read 30, -10, 20 and 30: mean and amplitude need
// not follow from the extremes above them.
void report_torsion(Report& report, double modulus, const StressCheck& check) {
    report.line("│ Расчет щеки на кручение:                              │           │");
    // Has fewer spaces around the number than other rows, because a modulus below 1e-4 is printed
    // with an exponent: 1.234e-05 takes nine characters and just fills the column.
    report.line("│ Момент сопротивления щеки кручению........ Wt_h [м^3] │ %6.4g │", modulus);
    report.line("│ Максимальное касательное напряжение..... tmax_h [МПа] │  %6.2f   │", check.first_side.max);
    report.line("│ Минимальное касательное напряжение...... tmin_h [МПа] │  %6.2f   │", check.first_side.min);
    report.line("│ Среднее напряжение цикла.................. tm_h [МПа] │  %6.2f   │", check.judged.mean());
    report.line("│ Амплитуда цикла........................... ta_h [МПа] │  %6.2f   │", check.judged.amplitude());
    report.line("│ Запас прочности щеки по кручению............ nt_h [-] │  %6.3f   │", check.safety);
}

// Bending in the crank's plane, which the web resists with its thickness: 0.003 m² times 0.025 m
// over 6 gives a modulus of 1.25e-05 m³.
void report_bending(Report& report, double modulus, const StressCheck& check) {
    report.line("│ Расчет щеки на изгиб:                                 │           │");
    report.line("│ Момент сопротивления щеки изгибу.......... Ws_h [м^3] │ %6.4g │", modulus);
    report.line("│ Максимальное напряжение изгиба.......... smax_h [МПа] │  %6.2f   │", check.first_side.max);
    report.line("│ Минимальное напряжение изгиба........... smin_h [МПа] │  %6.2f   │", check.first_side.min);
    report.line("│ Среднее напряжение цикла.................. sm_h [МПа] │  %6.2f   │", check.judged.mean());
    report.line("│ Амплитуда цикла........................... sa_h [МПа] │  %6.2f   │", check.judged.amplitude());
    report.line("│ Запас прочности щеки на изгиб............... ns_h [-] │  %6.2f   │", check.safety);
}

// Takes no modulus, since this stress is the radial reaction divided by the area. Sides are
// compared by the size of the mean, so a side with a negative mean can be the one judged.
void report_tension(Report& report, const StressCheck& check) {
    report.line("│ Расчет щеки на растяжение-сжатие:                     │           │");
    report.line("│ Максимальное напряжение............... smax_hрс [МПа] │  %6.2f   │", check.first_side.max);
    report.line("│ Минимальное напряжение...............  smin_hрс [МПа] │  %6.2f   │", check.first_side.min);
    report.line("│ Среднее напряжение...................... sm_hрс [МПа] │  %6.2f   │", check.judged.mean());
    report.line("│ Амплитуда цикла......................... sa_hрс [МПа] │  %6.2f   │", check.judged.amplitude());
    report.line("│ Запас прочности щеки по растяжению-сжатию  ns_hрс [-] │  %6.2f   │", check.safety);
}

// Here the width replaces the thickness in the modulus: 0.003 m² times 0.12 m over 6 gives 6e-05
// m³. The stress comes from the journal torque combined with the moment of the tangential reaction
// at the crank radius.
void report_transverse_bending(Report& report, double modulus, const StressCheck& check) {
    report.line("│ Расчет щеки на поперечный изгиб:                      │           │");
    report.line("│ Момент сопротивления щеки изгибу......... Ws_hп [м^3] │ %6.4g │", modulus);
    report.line("│ Максимальное напряжениие изгиба........ smax_hп [МПа] │  %6.2f   │", check.first_side.max);
    report.line("│ Минимальное напряжение изгиба.......... smin_hп [МПа] │  %6.2f   │", check.first_side.min);
    report.line("│ Среднее напряжение цикла................. sm_hп [МПа] │  %6.2f   │", check.judged.mean());
    report.line("│ Амплитуда цикла.......................... sa_hп [МПа] │  %6.2f   │", check.judged.amplitude());
    report.line("│ Запас прочности щеки на изгиб.............. ns_hп [-] │  %6.3f   │", check.safety);
}

// The stresses are added degree by degree before the extremes are taken, so maxima of 40, 10 and
// 20 MPa give 70 only if they fall on the same degree. The worse side is chosen anew for the sum
// and may differ from the side judged for a single stress.
void report_sum(Report& report, const StressCheck& check, double overall_safety) {
    report.line("│ Запас прочности по суммарным нормальным напряжениям   │           │");
    report.line("│ Максимальное норм. напряжение............. smax [МПа] │  %6.2f   │", check.first_side.max);
    report.line("│ Минимальное норм. напряжение.............. smin [МПа] │  %6.2f   │", check.first_side.min);
    report.line("│ Среднее напряжение цикла.................... sm [МПа] │  %6.2f   │", check.judged.mean());
    report.line("│ Амплитуда цикла............................. sa [МПа] │  %6.2f   │", check.judged.amplitude());
    report.line("│ Запас прочности щеки по норм. напряжениям  ns_сум [-] │  %6.2f   │", check.safety);
    // Combines the safety for the sum with that for torsion; tension and both bendings enter
    // through the sum alone.
    report.line("│ Cуммарный запас прочности щеки............. n_сум [-] │  %6.3f   │", overall_safety);
}

}  // namespace

void report_web_strength(Report& report, const CrankSection& crank, const WebsInput& in, const WebStrength& out) {
    // The title brings its own side borders and is padded by hand to 67 characters: both columns
    // plus the line between them.
    open_crank_table(report, "│      Прочностной расчет щек коленчатого вала.Исходные данные      │");
    report_design(report, crank, in);
    report_material(report, in);
    close_crank_table(report);
    report.blank_line();

    open_crank_table(report, "│   Прочностной расчет щек коленчатого вала. Результаты расчета     │");
    // Keeps the order in which check_webs makes its checks, so the sections follow the stress
    // arrays written before them.
    report_torsion(report, out.torsion_modulus, out.torsion);
    report_bending(report, out.bending_modulus, out.bending);
    report_tension(report, out.tension);
    report_transverse_bending(report, out.transverse_modulus, out.transverse_bending);
    report_sum(report, out.normal, out.safety);
    close_crank_table(report);
}

}  // namespace enginecalc::strength
