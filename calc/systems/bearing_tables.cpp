/*
 * Prints a bearing check as two boxed tables, inputs above results. A row has a label cell of 55
 * columns and a value cell of 11, which the formats and the blanks around them fill together. The
 * wording that depends on the journal comes from BearingLabels, the rest is fixed here. Numbers
 * are printed as they arrive, without conversion.
 */
#include "calc/systems/bearing_tables.hpp"

#include "calc/systems/oil_grades.hpp"
#include "calc/systems/table_columns.hpp"

namespace enginecalc::systems {
namespace {

void report_inputs(Report& report, const BearingLabels& labels, const Bearing& in, const JournalDuty& duty) {
    report.top_rule();
    // The title is not padded: 55 + 1 + 11 columns less the 12 blanks here leave 55, which the
    // text has to fill itself for the right border to line up.
    report.line("│      %s      │", labels.title);
    report.rule(label_and_value);
    // %-55s pads a short label on the right, but a longer one is not cut and would push the border
    // out. Likewise %6.2f holds up to 999.99, as 1000.00 takes seven columns.
    report.line("│%-55s│  %6.2f   │", labels.mean_load, duty.Rhhsr);
    report.line("│%-55s│  %6.2f   │", labels.loop_load, duty.Rhhsr1);
    report.line("│%-55s│  %6.2f   │", labels.peak_load, duty.Rhhmax);
    report.line("│%-55s│  %6.1f   │", labels.diameter, in.diameter);
    report.line("│%-55s│  %6.1f   │", labels.journal_length, in.journal_length);
    report.line("│ Частота вращения коленчатого вала______ nкв [1/мин-1] │  %6.0f   │", duty.speed);
    report.line("│%-55s│  %6.1f   │", labels.shell_length, in.length);
    // A ratio this small needs four decimals: 0.0015 would lose its digits in the usual two.
    report.line("│ Относительный диаметр зазор__________________ psi [-] │  %6.4f   │", in.relative_clearance);
    report.line("│ Давление масла на входе в подшипник_______ Рнас [МПа] │  %6.2f   │", in.feed_pressure);
    report.line("│ Плотность масла___________________________ √м [кг/м³] │  %6.1f   │", in.oil_density);
    report.line("│ Теплоемкость масла___________________ См [кДж/(кг*К)] │  %6.1f   │", in.oil_heat_capacity);
    report.line("│ Температура масла на входе в подшипник_______ tвх [С] │  %6.1f   │", in.inlet_temperature);
    report.line("│ Средняя теипература масляного слоя___________ tср [С] │  %6.1f   │", in.film_temperature);
    report.line("│ Высота неровностей вала...................... hв [мм] │  %6.1f   │", in.shaft_roughness);
    report.line("│ Высота неровностей подшипника................ hп [мм] │  %6.1f   │", in.shell_roughness);
    report.close_table();
}

// The oil type is an input, so report_bearing passes it in from the Bearing beside the computed
// film.
void report_results(Report& report, const BearingLabels& labels, int oil_type, const OilFilm& out) {
    report.top_rule();
    report.line("│       %s     │", labels.title);
    report.rule(label_and_value);
    report.line("│%-55s│  %6.2f   │", labels.mean_pressure, out.mean_pressure);
    report.line("│%-55s│  %6.2f   │", labels.loop_pressure, out.loop_pressure);
    report.line("│%-55s│  %6.2f   │", labels.peak_pressure, out.peak_pressure);
    report.line("│ Диаметральный зазор в подшипнике____________ $шш [мм] │  %6.3f   │", out.clearance);
    // The name is left-justified in nine columns, which with the two blanks before it make the
    // cell's 11.
    report.line("│ Тип масла                                             │  %-9s│", oil_name(oil_type));
    // Scientific notation keeps small viscosities readable: 0.012 prints as 1.2e-02, seven
    // columns, so one blank fewer follows than after %6.2f.
    report.line("│ Динамическая вязкость масла______________ mju [МПА*С] │  %7.1e  │", out.viscosity);
    report.line("│ Коэффициент нагруженности подшипника__________ Ф  [-] │  %6.2f   │", out.load_factor);
    report.line("│ Относительный эксцентриситет__________________ ▓  [-] │  %6.2f   │", out.eccentricity);
    report.line("│ Коэффициент сопротивления шипа вращения_______ ∙f [-] │  %6.2f   │", out.friction_factor);
    report.line("│ Количество тепла, выдил. в подш._________ Qтр [кДж/с] │  %6.2f   │", out.friction_heat);
    report.line("│ Коэффициент___________________________________ Є  [-] │  %6.2f   │", out.feed_factor);
    report.line("│ Коэффициент___________________________________ qт [-] │  %6.3f   │", out.end_flow_factor);
    report.line("│ Коэффициент___________________________________ qн [-] │  %6.3f   │", out.feed_flow_factor);
    report.line("│ Количесвто циркулирующего масла_____________ М [м³/с] │  %7.1e  │", out.oil_flow);
    report.line("│ Перепад температуры масла____________________ $tм [С] │  %6.2f   │", out.temperature_rise);
    report.line("│ Количество тепла отводимого от подшип.____ Qм [кДж/с] │  %6.2f   │", out.removed_heat);
    report.line("│ Относительный дисбаланс теплоты(процент)_________ [-] │  %6.2f   │", out.heat_imbalance);
    // The primed pair belongs to Rhhsr1, the loop's mean load, and the unprimed pair above to
    // Rhhsr.
    report.line("│ Коэффициент нагруженности подшипника__________ Ф' [-] │  %6.2f   │", out.loop_load_factor);
    report.line("│ Относительный эксцентриситет__________________ ▓' [-] │  %6.2f   │", out.loop_eccentricity);
    report.line("│ Минимальная толщина масляного слоя________ hмин [мкм] │  %6.2f   │", out.least_thickness);
    report.line("│ Коэффициент запаса надежности подшипника_______ k [-] │  %6.2f   │", out.safety_factor);
    report.close_table();
}

}  // namespace

void report_bearing(Report& report, const BearingLabels& labels, const Bearing& bearing, const JournalDuty& duty,
                    const OilFilm& film) {
    report_inputs(report, labels, bearing, duty);
    report.blank_line();
    report.blank_line();
    report_results(report, labels, bearing.oil_type, film);
}

}  // namespace enginecalc::systems
