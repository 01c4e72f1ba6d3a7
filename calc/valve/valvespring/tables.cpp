/*
 * Prints a spring calculation as two tables with Russian captions, the inputs and then the
 * results. The input table lives and ends inside report_inputs, while the result table is opened
 * once in report_valve_springs, passed by reference through the three helpers, whose rows follow
 * in call order, and closed after the last row. Nothing is calculated here: values are passed on
 * unconverted, so changing a field's unit means changing its caption.
 */
#include "calc/valve/valvespring/tables.hpp"

#include "calc/valve/value_table.hpp"

namespace enginecalc::valve {
namespace {

// A selection from SpringDuty: the design choices, moving mass, lift, head diameter and both
// windings are not printed here. Wire diameter and working coils turn up later among the results
// of each spring.
void report_inputs(Report& report, const SpringDuty& in) {
    ValueTable table(report, "│            Расчет клапанных пружин МГР, исходные данные           │",
                     ValueTable::input);
    // Captions are filled out with dots to 54 characters, which keeps the closing unit brackets in
    // one column; a reworded caption needs its dots recounted.
    table.row("Номинальная частота вращения...............n н[1/мин.]", in.rated_speed);
    table.row("Макс.частота хол. хода коленвала...n х.х.макс.[1/мин.]", in.idle_speed);
    table.row("Минимальное ускорение клапана...........jкл.мин.[м/с³]", in.acceleration);
    table.row("Диаметр горловины седла клапана..........d гор.кл.[мм]", in.throat_diameter);
    table.row("Давление в трубопроводе.....................p тр.[MПа]", in.port_pressure);
    table.row("Давление в цилиндре........................p цил.[MПа]", in.cylinder_pressure);
    // Only the outer spring's part is an input. The inner one's is derived and so stands among the
    // results.
    table.row("Макс.сила упругости наружной пружины......P макс. н[Н]", in.outer_force);
    table.row("Миним. сила затяжки наружной пружины.......P мин. н[Н]", in.outer.preload);
    table.row("Миним. сила затяжки внутренней пружины.....P мин. в[Н]", in.inner.preload);
    table.row("Зазор между витками наруж.пруж.при полн.откр.клап.[мм]", in.outer.coil_gap);
    table.row("Коэффициент неполного смыкания наружных витков.aс н[-]", in.outer.closure_factor);
    table.row("Предел текучести на кручение наруж.пружины..░ т н[МПа]", in.outer.yield_stress);
    table.row("Модуль упругости 2-го рода наружной пружины.Gпр н[МПа]", in.outer.shear_modulus);
    table.row("Зазор между витками внутр.пруж.при пол.откр. клап.[мм]", in.inner.coil_gap);
    table.row("Коэффициент неполного смыкания внутрен.витков..aс в[-]", in.inner.closure_factor);
    table.row("Предел текучести на кручение внутр.пружины..░ т в[МПа]", in.inner.yield_stress);
    table.row("Модуль упругости 2-го рода внутрен.пружины..Gпр в[МПа]", in.inner.shear_modulus);
    table.close();
}

void report_forces(ValueTable& table, const ValveSprings& out) {
    table.row("Cила инерции, нагружающая пружину клапана...P j мин[Н]", out.inertia_force);
    table.row("Сила газов, действующая на клапан..............Pгаз[Н]", out.gas_force);
    table.row("Максимальная сила упругости пружины.........P макс.[Н]", out.open_force);
    // The gas force a second time, now as the least preload: the closed valve stays shut only if
    // the springs push at least this hard.
    table.row("Минимальная (предвар.) сила затяжки по Pгаз.....P р[Н]", out.gas_force);
    table.row("Коэффициент запаса пружины для Pмax........k з макс[-]", out.reserve);
    // This row and the next two describe one notional spring preloaded by the gas force alone.
    // They don't feed the two designed springs, whose own figures follow below.
    table.row("Предвар.(минимальная) деформация пружины......f ор[мм]", out.closed_deflection);
    table.row("Полная (максимальная) деформация пружины.f макс. р[мм]", out.open_deflection);
    table.row("Жесткость пружины клапана по Pг...........С пр. г[Н/м]", out.rate);
    // What the outer spring leaves of the open force: 1440 N in all with 900 N on the outer one
    // gives 540 N. It is filled in even when no inner spring is chosen.
    table.row("Макс.сила упругости внутренней пружины....P макс. в[Н]", out.inner.open_force);
    table.row("Доля нагрузки наружн.пружины для Pmax..K пр. н макс[-]", out.outer_open_share);
    table.row("Минимальная сила затяжки двух пружин........P о сум[Н]", out.preload);
    table.row("Доля нагрузки наружн.пружины для Pmax...K пр. н мин[-]", out.outer_preload_share);
    table.row("Жесткость наружной пружины клапана........C пр. н[Н/м]", out.outer.rate);
    table.row("Жесткость внутренней пружины клапана......C пр. в[Н/м]", out.inner.rate);
    table.row("Полная деформация наружной пружины.......f макс. н[мм]", out.outer.open_deflection);
    // Zero without an inner spring, since only outline runs for it then; the same holds for its
    // closed deflection.
    table.row("Полная деформация внутренней пружины.....f макс. в[мм]", out.inner.open_deflection);
    table.row("Минимальная деформация наружной пружины......f о н[мм]", out.outer.closed_deflection);
    table.row("Минимальная деформация внутренней пружины....f о в[мм]", out.inner.closed_deflection);
}

// The captions name the outer spring, whatever is passed in. The rows match those of
// report_inner_spring in number and order, so a field added to one belongs in the other as well.
void report_outer_spring(ValueTable& table, const Spring& spring) {
    table.row("Максимальное напр-ие наружной пружины...░ макс. н[МПа]", spring.open_stress);
    table.row("Минимальное напр-ие наружной пружины.....░ мин. н[МПа]", spring.closed_stress);
    table.row("Амплитудное напряжение наружной пружины.....░ а н[МПа]", spring.stress_amplitude);
    table.row("Среднее напряжение наружной пружины.........░ м н[МПа]", spring.mean_stress);
    table.row("Запас прочности наружной пружины..............n ░ н[-]", spring.safety_factor);
    table.row("Коэффициент формы витка наружной пружины........∙ н[-]", spring.shape_factor);
    table.row("Cредний диаметр наружной пружины...........D пр. н[мм]", spring.mean_diameter);
    // One wire less than the mean diameter, and the next row one more: 32 mm with 4 mm wire gives
    // 28 inside and 36 outside.
    table.row("Внутренний диаметр наружной пружины......D пр. н в[мм]", spring.inner_diameter);
    table.row("Наружный диаметр наружной пружины........D пр. н н[мм]", spring.outer_diameter);
    table.row("Диаметр проволоки наружной пружины.......d пров. н[мм]", spring.wire);
    table.row("Число рабочих витков наружной пружины......i раб. н[-]", spring.working_coils);
    table.row("Полное число витков наружной пружины.......i пол. н[-]", spring.total_coils);
    // The free, open and closed states each give a pitch and a length, the solid one only a
    // length. With a positive lift and rate the closed length lies above the open one, such as 40
    // against 30 mm.
    table.row("Шаг витка свободной наружной пружины.......t св. н[мм]", spring.free_pitch);
    table.row("Длина свободной наружной пружины...........L св. н[мм]", spring.free_length);
    table.row("Шаг витка наруж. пруж. при полн. открыт.клап...t н[мм]", spring.open_pitch);
    table.row("Длина наруж.пруж.при полн.открытом клапане.L мин.н[мм]", spring.open_length);
    table.row("Шаг витка наружн.пружины при закрытом клапане tо н[мм]", spring.closed_pitch);
    table.row("Длина наружной пружины при закрытом клапане...Lо н[мм]", spring.closed_length);
    table.row("Длина полностью сжатой наружной пружины....L сж. н[мм]", spring.solid_length);
    // Counts all coils, the end ones included, whereas the mass behind the next row takes the
    // working coils only.
    table.row("Длина развертки наружной пружины..............Lр н[мм]", spring.wire_length);
    table.row("Частота cобственных колебаний наруж. пружины/n р.в.[-]", spring.frequency_ratio);
}

// Without an inner spring these rows still appear: shape factor, diameters, wire and working coils
// come from its winding, and the other fields hold zero.
void report_inner_spring(ValueTable& table, const Spring& spring) {
    table.row("Максимальное напр-ие внутренней пружины.░ макс. в[МПа]", spring.open_stress);
    table.row("Минимальное напр-ие внутренней пружины...░ мин. в[МПа]", spring.closed_stress);
    table.row("Амплитудное напряжение внутренней пружины...░ а в[МПа]", spring.stress_amplitude);
    table.row("Среднее напряжение внутренней пружины.......░ м в[МПа]", spring.mean_stress);
    table.row("Запас прочности внутренней пружины............n ░ в[-]", spring.safety_factor);
    table.row("Коэффициент формы витка внутренней пружины....ksi в[-]", spring.shape_factor);
    table.row("Cредний диаметр внутренней пружины.........D пр. в[мм]", spring.mean_diameter);
    table.row("Внутренний диаметр внутренней пружины....D пр. в в[мм]", spring.inner_diameter);
    table.row("Наружный диаметр внутренней пружины......D пр. н в[мм]", spring.outer_diameter);
    table.row("Диаметр проволоки внутренней пружины.....d пров. в[мм]", spring.wire);
    table.row("Число рабочих витков внутренней пружины....i раб. в[-]", spring.working_coils);
    table.row("Полное число витков внутренней пружины.....i пол. в[-]", spring.total_coils);
    table.row("Шаг витка свободной внутренней пружины.....t св. в[мм]", spring.free_pitch);
    table.row("Длина свободной внутренней пружины.........L св. в[мм]", spring.free_length);
    table.row("Шаг витка внутр.пруж.при полн.открыт.клап..t св. в[мм]", spring.open_pitch);
    table.row("Длина пружины при полн.открытом клапане...L мин. в[мм]", spring.open_length);
    table.row("Шаг витка внутр. пружины при закрытом клапане.tо в[мм]", spring.closed_pitch);
    table.row("Длина внутренней пружины при закрытом клапане.Lо в[мм]", spring.closed_length);
    table.row("Длина полностью сжатой внутренней пружины..L сж. в[мм]", spring.solid_length);
    table.row("Длина развертки внутренней пружины............Lр в[мм]", spring.wire_length);
    // Repeats the outer spring's ratio when an inner spring is chosen but its working mass is
    // zero.
    table.row("Частота cобственных колебаний внутр. пружины/n р.в.[-]", spring.frequency_ratio);
}

}  // namespace

void report_valve_springs(Report& report, const SpringDuty& in, const ValveSprings& out) {
    report_inputs(report, in);
    report.blank_line();

    ValueTable table(report, "│              Результаты расчета клапанных пружин МГР              │",
                     ValueTable::result);
    report_forces(table, out);
    report_outer_spring(table, out.outer);
    report_inner_spring(table, out.inner);
    // Stands outside both spring helpers because it belongs to the pair: total rate against total
    // working mass.
    table.row("Частота собственных колебаний пружин/n р.в.........[-]", out.frequency_ratio);
    table.close();
}

}  // namespace enginecalc::valve
