/*
 * Prints the results box for the reciprocating masses: the two unbalanced harmonics come first,
 * then what was used against them and what is left. `report_reciprocating` picks the sections, and
 * the helpers above it print fixed rows from a balance that is already worked out. The rows are
 * drawn to a fixed width, so a number format and the spaces after it must together fill 9 columns.
 */
#include "calc/crank/balance/table_frame.hpp"
#include "calc/crank/balance/tables.hpp"

namespace enginecalc::crank {
namespace {

void report_first_order(Report& report, const Harmonic& first) {
    // Binds by position, so the force must stay the first member of `Resultant`, or the two groups
    // of rows would swap.
    const auto& [force, moment] = first.unbalanced;
    report.line("│ 1-я гармоника неуравновешенных факторов от масс mj                │");
    report.line("│ Амплитуда инерционной силы одного цилиндра.... С [кН] │  %6.3f   │", n_to_kn(first.cylinder_force));
    report.line("│ Амплитуда суммарной инерционной силы...... A_Pj1 [кН] │  %6.3f   │", kilonewtons(force));
    report.line("│ Направление вектора сумм. инерц-й силы  dA_Pj1 [град] │  %6.1f   │", direction_of(force));
    // One column wider than its neighbours and padded by one space less, so moments up to 99999.9
    // keep the border in line.
    report.line("│ Амплитуда суммарного момента от сил Pj1... A_Mj1 [Нм] │  %7.1f  │", moment.magnitude());
    // A moment under 1 N·m has no direction but keeps its amplitude: 0.6 N·m prints as 0.6 above
    // and 0.0 degrees here.
    report.line("│ Направление вектора суммарного момента  dA_Mj1 [град] │  %6.1f   │", direction_of(moment));
}

void report_second_order(Report& report, const Harmonic& second) {
    const auto& [force, moment] = second.unbalanced;
    report.line("│ 2-я гармоника неуравновешенных факторов от масс mj                │");
    // The rod ratio is already in this amplitude, so it is not applied again.
    report.line("│ Амплитуда инерционной силы одного цилиндра.. Pj2 [кН] │  %6.3f   │", n_to_kn(second.cylinder_force));
    report.line("│ Амплитуда суммарной инерционной силы...... A_Pj2 [кН] │  %6.3f   │", kilonewtons(force));
    report.line("│ Направление вектора сумм. инерц-й силы  dA_Pj2 [град] │  %6.1f   │", direction_of(force));
    report.line("│ Амплитуда суммарного момента от сил Pj2... A_Mj2 [Нм] │  %6.1f   │", moment.magnitude());
    report.line("│ Направление вектора суммарного момента  dA_Mj2 [град] │  %6.1f   │", direction_of(moment));
}

void report_external(Report& report, const Crankshaft& shaft, const Counterweight& front, const Counterweight& rear) {
    report.empty_row();
    report.line("│ Выносные противовесы на коленчатом валу               │           │");
    report.line("│ Масса носового выносного противовеса...... m_прв1 [кг]│  %6.3f   │", front.mass);
    report.line("│ Расст-ие от оси вращения до ц.м. вын. против. rв1 [мм]│  %6.1f   │", front.radius);
    report.line("│ Расст. от центра 1-й к.ш. до ц.м. вын.против. bв1 [мм]│  %6.1f   │", front.distance);
    report.line("│ Угол между 1-м вын. прот-ом и 1-м крив-м Bet_в1 [град]│  %6.1f   │", front.angle);
    // Worked out from the weight itself and not from the sizing pair, so the row also holds for
    // weights given by the designer.
    report.line("│ Инерцион. сила от 1-го выносного противовеса Kpв [кН] │  %6.3f   │", n_to_kn(front.force(shaft)));
    report.line("│ Масса торцевого выносного противовеса..... m_прв2 [кг]│  %6.3f   │", rear.mass);
    report.line("│ Расст-ие от оси вращения до ц.м. вын. против. rв2 [мм]│  %6.1f   │", rear.radius);
    report.line("│ Расст. от центра посл-й к.ш. до ц.м. против.  bв2 [мм]│  %6.1f   │", rear.distance);
    report.line("│ Угол между 2-м вын. прот-ом и 1-м крив-м Bet_в2 [град]│  %6.1f   │", rear.angle);
    report.line("│ Инерцион. сила от 2-го выносного противовеса Kpв [кН] │  %6.3f   │", n_to_kn(rear.force(shaft)));
}

// `order` supplies the digit in the labels. The two characters of `%d` print as one, so these rows
// look a column too wide in the source; an order of two digits would push the border out.
void report_shafts(Report& report, const Harmonic& harmonic) {
    const int order = harmonic.order;
    const BalancerShafts& shafts = harmonic.shafts;
    const ForcePair& pair = harmonic.shaft_forces;
    report.empty_row();
    report.line("│ Механизм уравновешивания факторов %d-го порядка        │           │", order);
    report.line("│ Напр-ие вращения 1-го валика (1/-1/ 0-нет).... w1 [-] │  %6.0f   │", shafts.sense_1);
    report.line("│ Напр-ие вращения 2-го валика (1/-1/ 0-нет).... w2 [-] │  %6.0f   │", shafts.sense_2);
    report.line("│ Масса противовесов на уравновешив. валике.... m%d [кг] │  %6.3f   │", order, harmonic.shaft_mass);
    report.line("│ Расст. от оси валика до центра масс против-в ro%d [мм] │  %6.1f   │", order, shafts.radius);
    report.line("│ Расст-ие вдоль оси валика между противовесами l%d [мм] │  %6.1f   │", order, shafts.span);
    report.line("│ Расст. от оси к.в. до оси валика по горизонт. a%d [мм] │  %6.1f   │", order, shafts.horizontal);
    report.line("│ Расст. от оси к.в. до оси валика по вертикали h%d [мм] │  %6.1f   │", order, shafts.vertical);
    // Both shafts share one `ForcePair`, so the rows for the second repeat the phases of the
    // first.
    report.line("│ Угол отклон. 1го прот. 1го вала от вертикали ¤11 [гр] │  %6.1f   │", pair.front_phase);
    report.line("│ Угол отклон. 2го прот. 1го вала от вертикали ¤12 [гр] │  %6.1f   │", pair.rear_phase);
    report.line("│ Угол отклон. 1го прот. 2го вала от вертикали ¤21 [гр] │  %6.1f   │", pair.front_phase);
    report.line("│ Угол отклон. 2го прот. 2го вала от вертикали ¤22 [гр] │  %6.1f   │", pair.rear_phase);
}

void report_remaining(Report& report, const Harmonic& harmonic) {
    const int order = harmonic.order;
    // The curves already hold kN and N·m, so nothing is converted. A curve from -3 to 5 has an
    // amplitude of 4 and a maximum of 5.
    const Swing force = swing_of(harmonic.remaining_curves.force);
    const Swing moment = swing_of(harmonic.remaining_curves.moment);
    report.empty_row();
    report.line("│ %d-я гармоника факторов после уравновешивания          │           │", order);
    report.line("│ Ампл. сумм. инерц. силы после уравнов-ия.. A_P%ds [кН] │  %6.3f   │", order, force.amplitude);
    report.line("│ Макс. значение сумм. силы после уравн-ия P%ds_max [кН] │  %6.3f   │", order, force.max);
    report.line("│ Ампл. сумм. инерц. момента после уравн-ия  A_M%ds [Нм] │  %6.1f   │", order, moment.amplitude);
    report.line("│ Макс. значение сумм. момента после уравн. M%d_max [Нм] │  %6.3f   │", order, moment.max);
}

}  // namespace

void report_reciprocating(Report& report, const Crankshaft& shaft, const Balance& balance) {
    const bool balances_first = balance.first.shafts.wanted();
    // Square banks rely on counterweights and other layouts on shafts, so at most one of these two
    // flags is set, and neither when first-order balancing is off.
    const bool by_counterweights = balances_first && shaft.has_square_banks();
    const bool by_shafts = balances_first && !by_counterweights;
    const ExternalWeights& external = balance.external;

    open_spaced_box(report, "│ Уравновешенность от возвр.-поступат. движущихся масс. Результаты  │");
    report_first_order(report, balance.first);
    report_second_order(report, balance.second);
    // A first order too small to size is still listed, with the shaft data as entered and zero
    // mass and phases.
    if (by_shafts) report_shafts(report, balance.first);
    if (balances_first && external.fitted) report_external(report, shaft, external.front, external.rear);
    if (by_shafts) report_remaining(report, balance.first);
    if (balance.second.shafts.wanted()) {
        report_shafts(report, balance.second);
        report_remaining(report, balance.second);
    }
    report.empty_row();
    if (by_counterweights) {
        // No remaining first-order loads are listed for square banks, since `rotating_first_order`
        // hands them on as a rotating load; the remark points the reader there.
        report_remark(report, "│    Силовые факторы при уравновешивании добавлены в S_Kr/ S_Mr     │");
    }
    close_box(report);
}

}  // namespace enginecalc::crank
