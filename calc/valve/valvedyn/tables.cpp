/*
 * Prints the valve train's dynamic calculation as two tables, first the inputs and then the
 * results. The entry point opens a table on the report, passes it through the helpers that add
 * rows, and closes it before it opens the next. The helpers calculate nothing and have no
 * branches, so the same rows appear for every design. The order of the calls is the order of the
 * printed rows.
 */
#include "calc/valve/valvedyn/tables.hpp"

#include "calc/valve/value_table.hpp"

namespace enginecalc::valve {
namespace {

// These rows come from three structures, the valve, the layout and the rocker, because together
// they fix the geometry from which the angles and the lengths of the valve and the push rod are
// found. A label is padded with dots to 54 characters, unit included, so a changed wording needs
// its dots recounted.
void report_layout(ValueTable& table, const ValveTrain& in) {
    table.row("Угол фаски клапана..........................¤ ф[град.]", in.valve.seat_angle);
    // The lift affects only the rocker's angle at full opening; no mass depends on it.
    table.row("Максимальный подьем клапана.............h кл.макс.[мм]", in.valve.lift);
    // Both coordinates are measured from the cam's axis, as are those of the valve's plate below,
    // so the valve's length depends only on the differences between the two points.
    table.row("Рас-ние по гориз. от оси кул. до центра коромысла.[мм]", in.layout.rocker_x);
    table.row("Рас-ние по вертик.от оси кул. до центра коромысла.[мм]", in.layout.rocker_y);
    // The arm belongs to the rocker but is printed with the layout, since the valve's length and
    // the rocker's angles need it as much as the rocker's weight does.
    table.row("Длина плеча коромысла,обращеного к клапану.....l к[мм]", in.rocker.valve_arm);
    table.row("Выступ торца клапана над плоскостью оси коромысла.[мм]", in.layout.stem_protrusion);
    // This radius is a separate input from the toe radius in the rocker's rows. This one enters
    // the valve's length, the other the rocker's angles and the mass of the toe.
    table.row("Радиус цилиндрической поверхности коромысла....r к[мм]", in.layout.contact_radius);
    table.row("Рас-ние по гориз.от оси кул.до центра тарел. клап.[мм]", in.layout.valve_x);
    table.row("Рас-ние по верт.от оси кул.до центра тарел.клапана[мм]", in.layout.valve_y);
    table.row("Длина плеча коромысла,обращеного к толкателю...l т[мм]", in.rocker.tappet_arm);
    // The distance is taken along the tappet's axis; with the tilt in the next row it gives the
    // position of the push rod's foot.
    table.row("Рас-ние от оси кул.до центра нижнего након.штанги.[мм]", in.layout.rod_foot_distance);
    table.row("Угол между вертикалью и осью толкателя.....tet₀[град.]", in.layout.tappet_tilt);
    table.row("Угол между горизонталью и плечом коромысла...▒₀[град.]", in.layout.arm_tilt);
}

// The rows follow the parts from the valve to the springs, the retainer and the cup. A density
// opens the block of each material, and the dimensions that are multiplied by it come after.
void report_valve_group(ValueTable& table, const ValveTrain& in) {
    table.row("Плотность материала клапана................√кл.[кг/м³]", in.valve.density);
    // The stem's diameter is used twice: in the valve's own mass, and as the hole taken out of the
    // retainer.
    table.row("Диаметр стержня клапана..................d ст. кл.[мм]", in.valve.stem_diameter);
    table.row("Радиус перехода головки к стержню.........r р. кл.[мм]", in.valve.fillet_radius);
    // This thickness includes the cylindrical part in the next row. A head of 5 mm with a rim of 2
    // mm leaves 3 mm for the height of the seat face.
    table.row("Толщина головки у фаски клапана...........c р. кл.[мм]", in.valve.head_thickness);
    table.row("Высота цилиндрической части головки клапана.h р кл[мм]", in.valve.rim_height);
    table.row("Наружный диаметр головки клапана.............d р.н[мм]", in.valve.head_diameter);
    // The one density row for the springs is read from the outer spring; the inner spring has no
    // such row of its own.
    table.row("Плотность материала пружины................√пр.[кг/м³]", in.outer_spring.density);
    // The index is the coil's diameter divided by the wire's, as the label says, so an index of 8
    // with a wire of 4 mm means a coil of 32 mm.
    table.row("Индекс наружн.пружины (Dпр н/dпр н)..........c пр.н[-]", in.outer_spring.index);
    table.row("Диаметр проволоки наружной пружины..........d пр.н[мм]", in.outer_spring.wire);
    table.row("Число рабочих витков наружн.пружины.........i раб.н[-]", in.outer_spring.working_coils);
    table.row("Число опорных торцевых витков наружн.........i оп.н[-]", in.outer_spring.end_coils);
    table.row("Угол подъема витков наружной пружины.........¤ н[град]", in.outer_spring.helix_angle);
    // The inner spring's rows are printed without a look at the design choices, so the table keeps
    // its length when there is no such spring.
    table.row("Индекс внутрен.пружины (Dпр в/dпр в).........c пр.в[-]", in.inner_spring.index);
    table.row("Диаметр проволоки внутренней пружины........d пр.в[мм]", in.inner_spring.wire);
    table.row("Число рабочих витков внутренней пружины.....i раб.в[-]", in.inner_spring.working_coils);
    table.row("Число опорных торцевых витков внутр. пружины.i оп.в[-]", in.inner_spring.end_coils);
    table.row("Угол подъема витков внутренней пружины.......¤ в[град]", in.inner_spring.helix_angle);
    table.row("Плотность материала тарелки...............√тар.[кг/м³]", in.retainer.density);
    table.row("Диаметр тарелки клапана.....................d тар.[мм]", in.retainer.diameter);
    // The height includes the cone: 10 mm with a cone of 6 mm leaves a plate of 4 mm.
    table.row("Высота  тарелки клапана.....................h тар.[мм]", in.retainer.height);
    table.row("Верхний диаметр конуса тарелки........d тар. верх.[мм]", in.retainer.cone_top);
    table.row("Нижний  диаметр конуса тарелки.........d тар. ниж.[мм]", in.retainer.cone_bottom);
    table.row("Высота  конуса тарелки клапана..........h тар. кл.[мм]", in.retainer.cone_height);
    table.row("Плотность материала стакана................√ст.[кг/м³]", in.cup.density);
    table.row("Наружный диаметр стакана клапана............d ст.н[мм]", in.cup.outer_diameter);
    table.row("Внутренний диаметр стакана клапана..........d ст.в[мм]", in.cup.inner_diameter);
    // The bottom is weighed as a disc inside the inner diameter, because the wall already runs the
    // full height of the cup.
    table.row("Толщина днища стакана клапана.............t дн.ст.[мм]", in.cup.bottom_thickness);
    table.row("Высота стакана клапана.......................h ст.[мм]", in.cup.height);
}

// The labels number the arm sections from 1 to 4, while the structures name them by place.
// Sections 1 and 2 are the tip and the root of the valve side, 3 and 4 the tip and the root of the
// tappet side. The six rows of a section keep one order: upper flange, rib, lower flange. A row
// bound to the wrong section would still compile, as the fields have the same type.
void report_rocker(ValueTable& table, const Rocker& rocker) {
    table.row("Плотность материала коромысла.............√кор.[кг/м³]", rocker.density);
    table.row("Наружный диаметр втулки оси коромысла.....d вт.к.н[мм]", rocker.bush_outer_diameter);
    table.row("Внутренний диаметр втулки оси коромысла...d вт.к.в[мм]", rocker.bush_inner_diameter);
    table.row("Длина втулки оси коромысла...............l вт.кор.[мм]", rocker.bush_length);
    // The toe is weighed as a cylinder with this radius and, as its length, the contact line in
    // the next row. The radius also shortens the valve-side arm, which ends where the toe begins.
    table.row("Радиус коромысла, контактир. с клапаном..r кор.кл.[мм]", rocker.toe_radius);
    table.row("Длина линии контакта коромысла и клапана.b кор.кл.[мм]", rocker.toe_width);
    table.row("Ширина верхней полки сечения 1 кором.b кор.1 верх.[мм]", rocker.valve_side.tip.top_width);
    table.row("Высота верхней полки сечения 1 кором.h кор.1 верх.[мм]", rocker.valve_side.tip.top_height);
    table.row("Высота ребра сечения 1 коромысла.........h кор.р.1[мм]", rocker.valve_side.tip.rib_height);
    table.row("Ширина ребра сечения 1 коромысла.........a кор.р.1[мм]", rocker.valve_side.tip.rib_width);
    table.row("Ширина нижней полки сечения 1 кором...b кор.1 ниж.[мм]", rocker.valve_side.tip.bottom_width);
    table.row("Высота нижней полки сечения 1 кором...h кор.1 ниж.[мм]", rocker.valve_side.tip.bottom_height);
    // Section 2 lies at the bush, where the arm is joined to it.
    table.row("Ширина верхней полки сечения 2 кором.b кор.2 верх.[мм]", rocker.valve_side.root.top_width);
    table.row("Высота верхней полки сечения 2 кором.h кор.2 верх.[мм]", rocker.valve_side.root.top_height);
    table.row("Высота ребра сечения 2 коромысла.........h кор.р.2[мм]", rocker.valve_side.root.rib_height);
    table.row("Ширина ребра сечения 2 коромысла.........a кор.р.2[мм]", rocker.valve_side.root.rib_width);
    table.row("Ширина нижней полки сечения 2 кором...b кор.2 ниж.[мм]", rocker.valve_side.root.bottom_width);
    table.row("Высота нижней полки сечения 2 кором...h кор.2 ниж.[мм]", rocker.valve_side.root.bottom_height);
    table.row("Радиус рычага,контактирующего с кулачком..r р.кул.[мм]", rocker.follower_radius);
    table.row("Длина линии контакта рычага и кулачка.....b р.кул.[мм]", rocker.follower_width);
    // The cylinder at the tappet's end comes before sections 3 and 4 because it closes the arm
    // that they describe; half its diameter is taken off that arm's length.
    table.row("Диаметр цилиндрической части коромысла....d кор.ц.[мм]", rocker.boss_diameter);
    table.row("Высота цилиндрической части коромысла.....h кор.ц.[мм]", rocker.boss_height);
    table.row("Ширина верхней полки сечения 3 кором.b кор.3 верх.[мм]", rocker.tappet_side.tip.top_width);
    table.row("Высота верхней полки сечения 3 кором.h кор.3 верх.[мм]", rocker.tappet_side.tip.top_height);
    table.row("Высота ребра сечения 3 коромысла.........h кор.р.3[мм]", rocker.tappet_side.tip.rib_height);
    table.row("Ширина ребра сечения 3 коромысла.........a кор.р.3[мм]", rocker.tappet_side.tip.rib_width);
    table.row("Ширина нижней полки сечения 3 кором...b кор.3 ниж.[мм]", rocker.tappet_side.tip.bottom_width);
    table.row("Высота нижней полки сечения 3 кором...h кор.3 ниж.[мм]", rocker.tappet_side.tip.bottom_height);
    // Section 4 is again at the bush, so the numbers do not run on along the rocker from one end
    // to the other.
    table.row("Ширина верхней полки сечения 4 кором.b кор.4 верх.[мм]", rocker.tappet_side.root.top_width);
    table.row("Высота верхней полки сечения 4 кором.h кор.4 верх.[мм]", rocker.tappet_side.root.top_height);
    table.row("Высота ребра сечения 4 коромысла.........h кор.р.4[мм]", rocker.tappet_side.root.rib_height);
    table.row("Ширина ребра сечения 4 коромысла.........a кор.р.4[мм]", rocker.tappet_side.root.rib_width);
    table.row("Ширина нижней полки сечения 4 кором...b кор.4 ниж.[мм]", rocker.tappet_side.root.bottom_width);
    table.row("Высота нижней полки сечения 4 кором...h кор.4 ниж.[мм]", rocker.tappet_side.root.bottom_height);
}

// Takes the two parts rather than the whole train, since nothing else is printed here.
void report_rod_and_tappet(ValueTable& table, const PushRod& rod, const Tappet& tappet) {
    table.row("Наружный диаметр стержня штанги.............d шт.н[мм]", rod.outer_diameter);
    table.row("Внутренний диаметр стержня штанги...........d шт.в[мм]", rod.inner_diameter);
    table.row("Плотность материала стержня штанги.........√шт.[кг/м³]", rod.tube_density);
    table.row("Плотность материала наконечника...........√нак.[кг/м³]", rod.tip_density);
    // The upper and lower tips have the same four fields, and their rows differ only in the member
    // they go through, upper or lower.
    table.row("Радиус опор.пов-сти головки верхн.наконеч...r оп.в[мм]", rod.upper.head_radius);
    table.row("Рас-ние до центра головки верхн.наконеч....h н.ц.в[мм]", rod.upper.head_distance);
    table.row("Высота опорного пояса верхнего наконечника..h оп.в[мм]", rod.upper.collar_height);
    table.row("Заглубление верхнего наконечника в стержень..h з.в[мм]", rod.upper.plug_depth);
    // This row applies to a concave tip, as its label says. It stands between the two tips because
    // the radius belongs to the rod and not to either of them.
    table.row("Радиус наруж.пов-сти головки(для вогнут. наконеч.)[мм]", rod.socket_radius);
    table.row("Радиус опор.пов-сти головки нижн. наконеч...r оп.н[мм]", rod.lower.head_radius);
    table.row("Рас-ние до центра головки нижн. наконеч....h н.ц.н[мм]", rod.lower.head_distance);
    table.row("Высота опорного пояса нижнего наконечника...h оп.н[мм]", rod.lower.collar_height);
    table.row("Заглубление нижнего наконечника в стержень...h з.н[мм]", rod.lower.plug_depth);
    table.row("Диаметр направляющей части толкателя....d тол.нап.[мм]", tappet.guide_diameter);
    table.row("Длина направляющей части толкателя......h тол.нап.[мм]", tappet.guide_length);
    table.row("Диаметр внутренней полости толкателя.....d т.внут.[мм]", tappet.cavity_diameter);
    table.row("Глубина внутренней полости толкателя.....h т.внут.[мм]", tappet.cavity_depth);
    table.row("Радиус гнезда толкателя для штанги........r р.тол.[мм]", tappet.seat_radius);
    table.row("Диаметр тарелки  толкателя................d тар.т.[мм]", tappet.face_diameter);
    table.row("Толщина тарелки  толкателя ...............h тар.т.[мм]", tappet.face_thickness);
    table.row("Радиус кривизны тарелки толкат. (для выпук. проф.)[мм]", tappet.face_radius);
    table.row("Плотность материала толкателя................√тол.[мм]", tappet.density);
}

// The rows go from geometry to the masses of single parts and end with the masses reduced to the
// valve, each group resting on those before it.
void report_results(ValueTable& table, const ValveTrainDynamics& out) {
    // The ratio is 1 when the tappet arm is zero, so a printed 1 can also mean that there is no
    // such arm.
    table.row("Передаточное oтношение коромысла (lк/lт).....i кор.[-]", out.rocker_ratio);
    table.row("Длина клапана................................l кл.[мм]", out.valve.length);
    table.row("Длина штанги.................................l шт.[мм]", out.rod.length);
    table.row("Угол наклона плеча кором. к оси клапана......∙₀[град.]", out.arm_to_valve_angle);
    // The sign is the one used for the arm's tilt among the inputs, but the value is 90 plus that
    // tilt minus the tappet's: tilts of 10 and 5 degrees print 95.
    table.row("Угол наклона плеча кором. к оси толкателя....▒₀[град.]", out.arm_to_tappet_angle);
    // Prints 0 for layout 1 whatever the tappet's tilt.
    table.row("Угол между осью коромысла и кулачка c гориз..|₀[град.]", out.cam_to_rocker_angle);
    // This angle is the larger of the two for a positive lift, because the lift is subtracted from
    // the toe's height before the second is found.
    table.row("Угол коромысла в начале подъема клапана.....¤ о[град.]", out.closed_angle);
    table.row("Угол коромысла при полн.открытом клапане....¤ h[град.]", out.open_angle);
    table.row("Высота стержня клапана....................h ст.кл.[мм]", out.valve.stem_height);
    table.row("Внутренний диаметр головки клапана....d г.кл.внут.[мм]", out.valve.inner_diameter);
    table.row("Ширина фаски головки клапана...............b ф.кл.[мм]", out.valve.face_width);
    table.row("Масса клапана.................................m кл.[г]", out.valve.mass);
    table.row("Масса наружной пружины....................m нар.пр.[г]", out.outer_spring_mass);
    table.row("Масса внутренней пружины.................m внут.пр.[г]", out.inner_spring_mass);
    table.row("Масса двух пружин.........................m сум.пр.[г]", out.springs_mass);
    table.row("Масса тарелки и замка клапана..............m тар.з.[г]", out.retainer_mass);
    table.row("Масса направляющего стакана клапана...........m ст.[г]", out.cup_mass);
    // This is the whole bush. Half of it is also contained in the tappet side's mass below, so the
    // rocker's rows overlap and must not be added up to check its total.
    table.row("Масса втулки оси коромысла................m вт.кор.[г]", out.rocker.bush_mass);
    table.row("Момент инерции оси коромысла..........J кор.оси[кг*м²]", out.rocker.bush_inertia);
    table.row("Масса цилиндp.части коромысла,контакт.с клапаном...[г]", out.rocker.toe_mass);
    table.row("Момент инер.цилиндр.части коромысла..J кор.цил.[кг*м²]", out.rocker.toe_inertia);
    table.row("Масса коромысла,обращеннного к толкателю...m к.тол.[г]", out.rocker.tappet_side_mass);
    table.row("Момент инерции коромысла (толкатель)...J кор.т.[кг*м²]", out.rocker.tappet_side_inertia);
    // The arm towards the cam and the arm towards the tappet are one field, so this row repeats
    // the mass printed two rows above.
    table.row("Масса плеча коромысла,обращенная к кулачку...m к.к.[г]", out.rocker.tappet_side_mass);
    table.row("Масса коромысла (рычага).....................m кор.[г]", out.rocker.mass);
    table.row("Момент инерции коромысла (рычага)........J кор.[кг*м²]", out.rocker.inertia);
    table.row("Длина стержня штанги......................l ст.шт.[мм]", out.rod.tube_length);
    table.row("Масса стержня штанги.......................m ст.шт.[г]", out.rod.tube_mass);
    table.row("Масса верхнего наконечника штанги.........m в.н.шт.[г]", out.rod.upper_tip_mass);
    table.row("Масса  нижнего наконечника штанги.........m н.н.шт.[г]", out.rod.lower_tip_mass);
    table.row("Масса штанги..................................m шт.[г]", out.rod.mass);
    table.row("Суммарная длина толкателя...................l тол.[мм]", out.tappet_length);
    table.row("Масса толкателя .............................m тол.[г]", out.tappet_mass);
    table.row("Масса пружин, приведенная к клапану.......m пр./кл.[г]", out.reduced_springs);
    table.row("Масса коромысла,приведенная к клапану....m кор./кл.[г]", out.reduced_rocker);
    table.row("Масса штанги, приведенная к клапану.......m шт./кл.[г]", out.reduced_rod);
    table.row("Масса толкателя,приведенная к клапану....m тол./кл.[г]", out.reduced_tappet);
    // The total also holds the valve, the retainer and the cup at their full masses. Reduced
    // masses of 20, 60, 40 and 50 g with parts of 100, 30 and 50 g give 350 g, not 170 g.
    table.row("Масса ГРМ, приведенная к клапану.........m сум./кл.[г]", out.reduced_mass);
}

}  // namespace

// The results must come from the same inputs that are passed here; nothing compares the two.
void report_valve_train(Report& report, const ValveTrain& in, const ValveTrainDynamics& out) {
    ValueTable inputs(report, "│              Динамический расчет МГР, исходные данные             │",
                      ValueTable::input);
    report_layout(inputs, in);
    report_valve_group(inputs, in);
    report_rocker(inputs, in.rocker);
    report_rod_and_tappet(inputs, in.rod, in.tappet);
    // The first table is closed before the second is opened, as both write to the same report.
    inputs.close();

    ValueTable results(report, "│                Результаты динамического расчета МГР               │",
                       ValueTable::result);
    report_results(results, out);
    results.close();
}

}  // namespace enginecalc::valve
