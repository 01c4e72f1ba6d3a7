/*
 * Prints crankshaft balancing results as boxed tables with a label column and a number column. The
 * functions take finished results and only select, convert and format them: forces go from N to
 * kN, and a vector becomes a magnitude and a direction in degrees. All of it goes to one report in
 * call order, so a box has to be closed before the next is opened. Where a result is optional, a
 * one-line notice box stands in for its table.
 */
#include "calc/crank/balance/tables.hpp"

#include "calc/crank/balance/table_frame.hpp"

namespace enginecalc::crank {
namespace {

void report_inputs(Report& report, const Crankshaft& shaft, const Balance& balance) {
    open_spaced_box(report, "│                 Уравновешивание. Исходные данные                  │");
    report.line("│ Число кривошипов коленчатого вала.............. i [-] │  %6.0f   │", shaft.cranks());
    report.line("│ Номинальная частота вращения.............. nн [1/мин] │  %6.0f   │", shaft.speed);
    report.line("│ Радиус кривошипа.............................. r [мм] │  %6.1f   │", shaft.crank_radius());
    report.line("│ Длина кривошипа............................... l [мм] │  %6.1f   │", shaft.pitch);
    report.line("│ Масса, соверш. возвратно- поступат. движение  mj [кг] │  %6.3f   │", shaft.reciprocating_mass);
    report.line("│ Масса, совершающая вращательное движение..... mr [кг] │  %6.3f   │", shaft.rotating_mass);
    report.line("│ Отношение радиуса кривошипа к длине шатуна.. lamb [-] │  %6.2f   │", shaft.rod_ratio);
    report.line("│ Угол развала цилиндров................... gama [град] │  %6.2f   │", shaft.bank_angle);
    report.line("│ Угол между шейками (смещение шеек при V-обр.)  [град] │  %6.2f   │", shaft.pin_angle);
    report.line("│ Расст-ие между осями цил-ов лев. и прав. рядов a [мм] │  %6.1f   │", shaft.bank_offset);
    report.line("│ Расстояние от середины к.ш. до сер. щеки...... b [мм] │  %6.1f   │", shaft.web_distance);
    // The method in use is printed, which can differ from the one asked for; its values 0 to 4 are
    // the codes in the label. A scoped enum does not convert to a number by itself, hence the
    // cast.
    report.line("│ Урав.Kr(0-неур.1-2мя,2-полов.щек,3-на всех,4-нестанд.)│  %6.0f   │",
                static_cast<int>(balance.rotating.method));
    report.line("│ Урав-ие Pj1 (0-неур.,1-механизм уравн-ия)........ [-] │  %6.0f   │", balance.first.shafts.method);
    // This row counts from 1: without external weights it shows 1, not the 0 that means none in
    // the rows around it.
    report.line("│ С учетом выносных прот-ов на коленч. валу (1-Нет,2-Да)│  %6.0f   │",
                balance.external.fitted ? 2 : 1);
    report.line("│ Урав-ие Pj2 (0-неур.,1-механизм уравн-ия)........ [-] │  %6.0f   │", balance.second.shafts.method);
    close_spaced_box(report);
}

/// The label's margins make room for numbers of two digits.
std::string web_label(const Format<int, int>& pattern, int web) {
    // Web 7 gets a leading space and its label comes to 54 characters; web 12 gets none and comes
    // to 55, which fills the cell exactly. The number is passed twice because each pattern has it
    // in the words and in the symbol.
    return (web < 10 ? " " : "") + format(pattern, web, web);
}

// Each label is formatted first and then padded as a whole, so a longer web number does not move
// the column border.
void report_counterweight(Report& report, const Crankshaft& shaft, int web, const Counterweight& weight) {
    const std::string mass = web_label("Масса %d-го противовеса...................... mp%d [кг]", web);
    const std::string angle = web_label("Угол между %d-м против-ом и 1-м кривошипом bet%d [град]", web);
    const std::string force = web_label("Инерционная сила от %d-го противовеса........ Kp%d [кН]", web);
    report.line("│%-55s│  %6.3f   │", mass, weight.mass);
    report.line("│%-55s│  %6.1f   │", angle, weight.angle);
    report.line("│%-55s│  %6.3f   │", force, n_to_kn(weight.force(shaft)));
}

// `crank` counts from 1. `weights` must hold two elements for each crank even when the method is
// `none`, since both webs are printed regardless.
void report_crank(Report& report, const Crankshaft& shaft, const RotatingBalance& rotating, int crank) {
    report.line("│ %d-й кривошип                                          │           │", crank);
    report.line("│ Угол между %d-м и 1-м кривошипом......... Teta%d [град] │  %6.1f   │", crank, crank,
                shaft.crank_angles[crank - 1]);
    // Crank 3 has webs 5 and 6, which are elements 4 and 5 of `weights`, the front web first.
    for (int web : {2 * crank - 1, 2 * crank}) report_counterweight(report, shaft, web, rotating.weights[web - 1]);
    report.empty_row();
}

void report_rotating(Report& report, const Crankshaft& shaft, const Balance& balance) {
    const RotatingBalance& rotating = balance.rotating;
    const Resultant& before = rotating.unbalanced;
    const Resultant& after = rotating.remaining;
    open_spaced_box(report, "│     Уравновешенность от вращающихся масс. Результаты расчета      │");
    report.line("│ Инерционная сила кривошипа................... Kr [кН] │  %6.3f   │", n_to_kn(rotating.crank_force));
    report.line("│ Суммарная инерционная сила кривошипов...... S_Kr [кН] │  %6.3f   │", kilonewtons(before.force));
    report.line("│ Направление вектора сумм-й инерц-ой силы dS_Kr [град] │  %6.1f   │", direction_of(before.force));
    // Moments get seven characters and give up one space of margin, so the cell stays 11 wide: 2 +
    // 7 + 2 here, 2 + 6 + 3 in the rows of forces.
    report.line("│ Суммарный момент от сил Kr................. S_Mr [Нм] │  %7.1f  │", before.moment.magnitude());
    report.line("│ Направление вектора сумм. момента от Kr  dS_Mr [град] │  %6.1f   │", direction_of(before.moment));
    // The same value as b in the input table: the counterweights' centres of mass are shown at the
    // middle of the webs.
    report.line("│ Расстояние от серед. к.ш. до ц.м. противовесов c [мм] │  %6.1f   │", shaft.web_distance);
    report.line("│ Расст. от оси вала до ц.масс прот. (общ. случай) [мм] │  %6.1f   │", balance.counterweight_radius);
    report.line("│ Суммарная инерц.сила после уравновешивания.. S_K [кН] │  %6.3f   │", kilonewtons(after.force));
    report.line("│ Направление вектора сумм-й инерц-ой силы  dS_K [град] │  %6.1f   │", direction_of(after.force));
    report.line("│ Суммарный инерц. момент после уравнов-ия.... S_M [Нм] │  %7.1f  │", after.moment.magnitude());
    report.line("│ Направление вектора сумм. момента........ dS_M [град] │  %6.1f   │", direction_of(after.moment));
    for (int crank = 1; crank <= shaft.cranks(); ++crank) report_crank(report, shaft, rotating, crank);
    report_remark(report, "│  ! Углы между кривошипами расч-ся через углы между раб. ходами !  │");
    // The remark sits directly on the bottom rule, so the plain close is used; the empty row above
    // the remark comes from the last crank's block.
    close_box(report);
}

void report_reactions(Report& report, std::span<const Phasor> reactions) {
    open_box(report, "│       Проверка Внутренней уравновешенности коленчатого вала       │");
    // A range loop gives no index, so the init-statement carries the journal number, and the first
    // reaction belongs to journal 1. An empty span leaves a box without numbers.
    for (int journal = 1; Phasor reaction : reactions) {
        report.line("│ Реакция на %d-й опоре вала.................... R%d [кН] │  %6.3f   │", journal, journal,
                    kilonewtons(reaction));
        report.line("│ Направление реакции на %d-й опоре вала..... dR%d [град] │  %6.1f   │", journal, journal,
                    direction_of(reaction));
        ++journal;
    }
    close_spaced_box(report);
}

// Has no number column, so `line` must span the full width of the box.
void report_notice(Report& report, const Format<>& line) {
    report.top_rule();
    report.line(line);
    close_box(report);
}

void report_harmonic_imbalance(Report& report, int order, const Resultant& imbalance) {
    // Restores the two columns, 55 characters for the label and 11 for the number, after a remark
    // that spans both; the remark must therefore be printed first.
    report.rule({55, 11});
    report.line("│ Ампл. дисбаланса от технол. неуравнов.... A_dPj%d [кН] │  %6.3f   │", order,
                kilonewtons(imbalance.force));
    report.line("│ Направление вектора дисбаланса......   dA_dPj%d [град] │  %6.1f   │", order,
                direction_of(imbalance.force));
    report.line("│ Ампл. суммарного момента от дисбаланса... A_dMj%d [Нм] │  %6.1f   │", order,
                imbalance.moment.magnitude());
    report.line("│ Напр-ие вектора сумм. момента от дисб. dA_dMj%d [град] │  %6.1f   │", order,
                direction_of(imbalance.moment));
}

}  // namespace

void report_balance(Report& report, const Crankshaft& shaft, const Balance& balance) {
    report_inputs(report, shaft, balance);
    report_rotating(report, shaft, balance);
    report_reactions(report, balance.rotating.reactions);
}

void report_overturning(Report& report, const std::optional<OverturningMoment>& moment) {
    // Returning here keeps the empty optional from being dereferenced below, which would be
    // undefined.
    if (!moment) return report_notice(report, "│      Уравновешивание опрокидывающего момента не проводилось       │");
    // Each moment is reduced to an amplitude and a maximum: `reaction` gives the values before
    // balancing, `total` those after it.
    const Swing before = swing_of(moment->reaction);
    const Swing after = swing_of(moment->total);
    open_spaced_box(report, "│              Уравновешивание опрокидывающего момента              │");
    report.line("│ Амплитуда опрокид. момента............... A_Mопр [Нм] │  %6.1f   │", before.amplitude);
    report.line("│ Макс. значение опр. момента............. Mоп_max [Нм] │  %6.3f   │", before.max);
    report.line("│ Амплитуда опрокид. момента после уравн-ия A_Mопр [Нм] │  %6.1f   │", after.amplitude);
    report.line("│ Макс. значение опр. момента после уравн. Mоп_max [Нм] │  %6.3f   │", after.max);
    close_spaced_box(report);
}

// The rotating masses come first, then each harmonic under its own remark. The order goes into the
// symbols, so the second harmonic's force is labelled A_dPj2.
void report_manufacturing(Report& report, const std::optional<ManufacturingImbalance>& imbalance) {
    if (!imbalance) {
        return report_notice(report, "│   Расчет проводился без учета нарушения технологии изготовления   │");
    }
    const Resultant& rotating = imbalance->rotating;
    open_spaced_box(report, "│      Технологическая неуравновешенность от вращающихся масс       │");
    report.line("│ Суммарная инерционная сила от дисбаланса.. S_dKr [кН] │  %6.3f   │", kilonewtons(rotating.force));
    report.line("│ Направление вектора сум-й инерц-ой силы dS_dKr [град] │  %6.1f   │", direction_of(rotating.force));
    report.line("│ Суммарный момент от сил dKr............... S_dMr [Нм] │  %6.1f   │", rotating.moment.magnitude());
    report.line("│ Направление вектора сум. момента от dKr dS_dMr [град] │  %6.1f   │", direction_of(rotating.moment));
    // The remark opens with a rule, so the empty row that belongs before a rule is added by hand.
    report.empty_row();
    report_remark(report, "│   1я гармоника дисбаланса от технологической неуравновешенности   │");
    report_harmonic_imbalance(report, 1, imbalance->first_order);
    report_remark(report, "│   2я гармоника дисбаланса от технологической неуравновешенности   │");
    report_harmonic_imbalance(report, 2, imbalance->second_order);
    close_spaced_box(report);
}

}  // namespace enginecalc::crank
