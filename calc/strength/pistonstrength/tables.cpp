/*
 * Prints the piston strength calculation as two ruled tables with Russian labels, the inputs first
 * and the results after them. The numbers arrive already computed through const references; the
 * helpers here only choose texts, format values and write to the one Report they are handed. Rows
 * appear in the order of the calls, so moving a call moves a block on the page. Each row string
 * draws its own borders around a label cell of 55 characters and a value cell of 12, matching the
 * {55, 12} given to open_table, and an edited row has to keep both widths.
 */
#include "calc/strength/pistonstrength/tables.hpp"

#include "calc/strength/piston_group.hpp"

namespace enginecalc::strength {
namespace {

// Writes rows into a table that the caller has already opened. The value cell adds up to 12
// characters: two spaces, a six-character number and four spaces. The 6 in %6.2f is a minimum
// width, as in printf, so 1234.56 takes seven characters and shifts the right border by one.
void report_duty(Report& report, const PistonDuty& in) {
    report.line("│ Номинальная мощность двигателя_____________ Neн [кВт] │  %6.2f    │", in.rated_power);
    // With no decimals the count prints as a whole number, so 6 cylinders fill the field as five
    // spaces and a 6.
    report.line("│ Число цилиндров двигателя______________________ i [-] │  %6.0f    │", in.cylinders);
    report.line("│ Диаметр цилиндра______________________________ D [мм] │  %6.1f    │", in.bore);
    report.line("│ Xoд поршня____________________________________ S [мм] │  %6.1f    │", in.stroke);
    report.line("│ Отношение радиуса кривошипа к длине шатуна_____ @ [-] │  %6.3f    │", in.rod_ratio);
    report.line("│ Номинальная частота вращения_____________ n н [1/мин] │  %6.0f    │", in.rated_speed);
    report.line("│ Частота вращения на режиме Memax_________ n м [1/мин] │  %6.0f    │", in.torque_speed);
    report.line("│ Макс.частота вращ. на режиме хол. хода__ n хх [1/мин] │  %6.0f    │", in.idle_speed);
    report.line("│ Среднее индикат. давление на режиме Neн____ piн [МПа] │  %6.3f    │", in.rated_indicated_pressure);
    report.line("│ Сред. индикат. давление на режиме Memax____ piм [МПа] │  %6.3f    │", in.torque_indicated_pressure);
    report.line("│ Сред. индикат. давление на реж.хол. хода__ piхх [МПа] │  %6.3f    │", in.idle_indicated_pressure);
    // This is the pressure at rated power only; the gas forces of the three operating points come
    // later, in report_forces.
    report.line("│ Действит. макс. давление на режиме Neн_____ pzд [МПа] │  %6.3f    │", in.peak_pressure);
    report.line("│ Удельный эффективный расход топлива_____ ge [г/кВт*ч] │  %6.1f    │", in.fuel_consumption);
    report.line("│ Низшая теплота сгорания топлива__________ Hu [МДж/кг] │  %6.2f    │", in.heating_value);
    report.line("│ Масса поршневой группы_____________________ m пг [кг] │  %6.3f    │", in.group_mass);
    report.line("│ Масса поршневой группы без пальца_________ m пбп [кг] │  %6.3f    │", in.mass_without_pin);
}

// Turns the two coded choices, cooling and material, into words and prints the crown's dimensions
// and material constants between and after them. Like report_duty it relies on an open table.
void report_crown_design(Report& report, const PistonDuty& in) {
    // Both texts are padded to nine characters because their row has no field width: two spaces,
    // nine characters and one space make the 12 of the value cell. Any cooling code other than 1
    // prints as oil.
    const std::string_view cooling = in.cooling == 1 ? "сист.охл "_cp : "маслом   "_cp;
    // Padded to nine characters for the same reason. Any material other than aluminium prints as
    // cast iron, so a third material would need its own branch here.
    const std::string_view material = in.material == aluminium ? "алюминий "_cp : "чугун    "_cp;
    report.line("│ Тип охлаждения поршня____________________________ [-] │  %s │", cooling);
    report.line("│ Внутренний диаметр поршня____________________ di [мм] │  %6.1f    │", in.inner_diameter);
    report.line("│ Толщина днища поршня_________________________ $п [мм] │  %6.1f    │", in.crown_thickness);
    report.line("│ Тип материала поршня_____________________________ [-] │  %s │", material);
    report.line("│ Коэффициент теплопроводности_____________ @п [Вт/м*К] │  %6.0f    │", in.conductivity);
    report.line("│ Модуль упругости материала поршня___________ Eп [МПа] │  %6.0f    │", in.elastic_modulus);
    report.line("│ Коэффициент Пуассона материала поршня_______ mu п [-] │  %6.3f    │", in.poisson_ratio);
    // Expansion coefficients are tiny, so this row uses six decimals: 0.000022 would show as 0.000
    // under the usual %6.3f. The number is eight characters wide, and the trailing spaces drop
    // from four to two to keep the cell at 12.
    report.line("│ Коэфф.линейн. расширения материала поршня___ ¤п [1/К] │  %8.6f  │", in.expansion);
    // One label spread over two rows. The first has an empty value cell of 12 spaces, and the
    // number stands on the second.
    report.line("│ Дoля теплоты, отводимой через головку поршня, от      │            │");
    report.line("│ всей теплоты, введенной в цилиндр двигателя____ a [-] │  %6.3f    │", in.crown_heat_share);
    report.line("│ Коэф., учит. упруг. заделки днища поршня__ dzet [1/К] │  %6.1f    │", in.clamping_factor);
}

// Finishes the input table with the head, skirt, pin boss, oil hole and ring land dimensions,
// followed by what the check at section x-x needs: its area and the mass above it.
void report_body_design(Report& report, const PistonDuty& in) {
    report.line("│ Диаметр головки поршня в холодн. состоянии__ dгх [мм] │  %6.2f    │", in.head_diameter);
    report.line("│ Макс.бок.сила, действ. на стенку цилиндра__ Nmax [кН] │  %6.4f    │", in.side_force);
    report.line("│ Высота поршня_________________________________ H [мм] │  %6.1f    │", in.height);
    report.line("│ Высота юбки поршня___________________________ hю [мм] │  %6.1f    │", in.skirt_height);
    report.line("│ Длина бобышки поршня_________________________ lб [мм] │  %6.1f    │", in.boss_length);
    report.line("│ Наружный диаметр пальца______________________ dп [мм] │  %6.1f    │", in.pin_diameter);
    report.line("│ Толщина стенки головки поршня________________ Sг [мм] │  %6.1f    │", in.head_wall);
    report.line("│ Диаметр масляного отверстия_________________ dмо [мм] │  %6.2f    │", in.oil_hole_diameter);
    report.line("│ Количество масляных отверстий_______________ i мо [-] │  %6.0f    │", in.oil_holes);
    // An area in m² is a small fraction, hence five decimals: 0.00512 is seven characters, and
    // three trailing spaces instead of four fill the cell.
    report.line("│ Площадь поршня по сечению  х-х______________ Fxx [м²] │  %7.5f   │", in.section_area);
    report.line("│ Масса поршневой группы выше сечения х-х____ m xx [кг] │  %6.3f    │", in.mass_above_section);
    report.line("│ Толщина первой кольцевой перемычки___________ hп [мм] │  %6.1f    │", in.ring_land);
}

// Owns the first table from open_table to close_table. The three helpers between them neither open
// nor close anything, so they can be reordered but not called outside this pair.
void report_inputs(Report& report, const PistonDuty& in) {
    // The title spans both columns, so its text is 68 characters between the borders: 55 + 1 for
    // the divider + 12.
    report.open_table("│             Расчет поршня на прочность. Исходные данные            │", {55, 12});
    report_duty(report, in);
    report_crown_design(report, in);
    report_body_design(report, in);
    report.close_table();
}

// Prints one block of forces for each operating point, under headings for rated power, maximum
// torque and maximum idle speed. The blocks are not identical: the total without the pin is
// printed for rated power only.
void report_forces(Report& report, const OperatingPoints& forces) {
    // The names bind by position, not by member name. Reordering the members of OperatingPoints
    // would still compile here and would print the forces under the wrong headings.
    const auto& [rated, torque, idle] = forces;
    report.line("│ Параметры сил, нагружающих элементы поршня            │            │");
    report.line("│ Режим номинальной мощности                            │            │");
    report.line("│ Угловая частота вращения на режиме Neн____ єн [1/рад] │  %6.1f    │", rated.angular_speed);
    report.line("│ Cила давления газов на режиме Neн__________ Pг н [МН] │  %6.4f    │", rated.gas);
    // The inertia rows have three trailing spaces where the gas rows have four. The spare
    // character is for a minus sign: -0.0123 takes seven characters, and 2 + 7 + 3 again makes 12.
    report.line("│ Сила инерции поршневой группы______________ Pj н [МН] │  %6.4f   │", rated.inertia);
    report.line("│ Сила инерции поршневой группы выше сечен. Х-Х___ [МН] │  %6.4f   │", rated.inertia_above_section);
    report.line("│ Сила инерции поршневой группы без пальца________ [МН] │  %6.4f   │", rated.inertia_without_pin);
    // The total is laid out like the gas force, with four trailing spaces, so the row lines up for
    // a value without a sign.
    report.line("│ Cуммарная сила (Pг + Pj)________________________ [МН] │  %6.4f    │", rated.total);
    report.line("│ Cуммарная сила  (Pг + Pj) (без пальца)__________ [МН] │  %6.4f    │", rated.total_without_pin);
    report.line("│ Режим максимального крутящего момента                 │            │");
    report.line("│ Угловая частота вращения на режиме Memax__ єм [1/рад] │  %6.1f    │", torque.angular_speed);
    report.line("│ Сила давления газов на режиме Neм__________ Pг м [МН] │  %6.4f    │", torque.gas);
    report.line("│ Сила инерции поршневой группы______________ Pj м [МН] │  %6.4f   │", torque.inertia);
    report.line("│ Сила инерции поршневой группы выше сечения Х-Х__ [МН] │  %6.4f   │", torque.inertia_above_section);
    report.line("│ Сила инерции поршневой группы без пальца________ [МН] │  %6.4f   │", torque.inertia_without_pin);
    report.line("│ Cуммарная сила (Pг + Pj)________________________ [МН] │  %6.4f    │", torque.total);
    report.line("│ Режим максимальной частоты холостого хода             │            │");
    report.line("│ Угловая частота вращения xолостого xода__ єхх [1/рад] │  %6.1f    │", idle.angular_speed);
    report.line("│ Сила давления газов на режиме хол. хода___ Pг хх [МН] │  %6.4f    │", idle.gas);
    report.line("│ Сила инерции поршневой группы_____________ Pj хх [МН] │  %6.4f   │", idle.inertia);
    report.line("│ Сила инерции поршневой группы выше сеч. Х-Х_____ [МН] │  %6.4f   │", idle.inertia_above_section);
    report.line("│ Сила инерции поршневой группы без пальца________ [МН] │  %6.4f   │", idle.inertia_without_pin);
    report.line("│ Cуммарная сила (Pг + Pj)________________________ [МН] │  %6.4f    │", idle.total);
}

// Prints the twelve stress rows of one crown point. For the radial and then the tangential
// direction come the mechanical part, the parts from the radial and axial temperature drops, and
// the sum; the principal and equivalent stresses close the block.
void report_point(Report& report, std::string_view point, const PointStresses& at) {
    // The point name must be exactly one character. In the source the label cell looks one too
    // wide, 56 characters, because the two characters of %s shrink to one when printed.
    report.line("│ Радиальные механические________________ Sig r %s [МПа] │  %6.1f    │", point, at.radial_mechanical);
    report.line("│ Радиальные от радиального dt_________ Sig rтр %s [МПа] │  %6.1f    │", point,
                at.radial_from_radial_drop);
    report.line("│ Радиальные от осевого dt_____________ Sig rтo %s [МПа] │  %6.1f    │", point,
                at.radial_from_axial_drop);
    report.line("│ Радиальные cуммарные_______________ Sig r сум %s [МПа] │  %6.1f    │", point, at.radial);
    report.line("│ Тангенциальные механические____________ Sig t %s [МПа] │  %6.1f    │", point,
                at.tangential_mechanical);
    report.line("│ Тангенциальные от радиальн.dt________ Sig tтр %s [МПа] │  %6.1f    │", point,
                at.tangential_from_radial_drop);
    report.line("│ Тангенциальные от осевого dt_________ Sig tтo %s [МПа] │  %6.1f    │", point,
                at.tangential_from_axial_drop);
    report.line("│ Тангенциальные суммарные___________ Sig t сум %s [МПа] │  %6.1f    │", point, at.tangential);
    // The three principal stresses go from greatest to least, so a reader can check that Sig1 >=
    // Sig2 >= Sig3.
    report.line("│ Максимальные главные____________________ Sig1 %s [МПа] │  %6.1f    │", point, at.greatest_principal);
    report.line("│ Главные_________________________________ Sig2 %s [МПа] │  %6.1f    │", point, at.middle_principal);
    report.line("│ Минимальные главные_____________________ Sig3 %s [МПа] │  %6.1f    │", point, at.least_principal);
    // The name is printed twice in this row, once in the text and once after the symbol, so point
    // is passed twice. The label measures 57 characters in the source and 55 on paper.
    report.line("│ Эквивалентные напряжения в %s_________ Sig экв %s [МПа] │  %6.1f    │", point, point, at.equivalent);
}

// Prints the heat load, the height of wall that expands with the crown, and then the four points
// where the crown is checked: centre and edge, each on the fired and the cooled surface.
void report_crown(Report& report, const CrownStresses& crown) {
    report.line("│ Удельн. тепловая нагрузка днища порш.__ Qд [кДж/м²*с] │  %6.1f    │", crown.heat_flux);
    // The label continues in the next row, so the value cell is left blank here.
    report.line("│ Высота стенки, расширяющаяся при нагреве днища        │            │");
    report.line("│ от радиального перепада температур__________ hтр [мм] │  %6.2f    │", crown.heated_wall_height);
    report.line("│ Напряжения днища поршня                               │            │");
    report.line("│ Центр днища, огневая поверхность (точка A)            │            │");
    // The index carries the meaning: points[0] to points[3] are A to D, in the order fired centre,
    // cooled centre, fired edge, cooled edge. A change of order in CrownStresses has to be matched
    // here, as nothing ties the letter to the element.
    report_point(report, "A", crown.points[0]);
    report.line("│ Центр днища, охлаждаемая поверхность (точка B)        │            │");
    report_point(report, "B", crown.points[1]);
    report.line("│ Контур днища, огневая поверхность (точка C)           │            │");
    report_point(report, "C", crown.points[2]);
    report.line("│ Контур днища, охлаждаемая поверхность (точка D)       │            │");
    report_point(report, "D", crown.points[3]);
}

// Prints the wear checks, which are pressures on the skirt, the whole piston length and the pin
// bosses, followed by the stresses at the oil ring section and in the top ring land.
void report_body(Report& report, const PistonBodyStresses& body) {
    report.line("│ Проверка износостойкости элементов поршня             │            │");
    // Skirt and overall pressures get four decimals, two more than the boss pressure below, so
    // that small values keep their significant digits.
    report.line("│ Удел.давл. на стенку цилинд. по длине юбки__ qю [МПа] │  %6.4f    │", body.skirt_pressure);
    report.line("│ Удел. давл. на стенку по всей длине поршня__ q₂ [МПа] │  %6.4f    │", body.overall_pressure);
    report.line("│ Удельное давление в бобышках поршня_________ qб [МПа] │  %6.2f    │", body.boss_pressure);
    report.line("│ Диаметр поршня по дну канавок________________ dк [мм] │  %6.2f    │", body.groove_diameter);
    report.line("│ Напряжения по сечению маслосъмного кольца:            │            │");
    // The two rows for this section belong to different regimes, as their labels say: compression
    // is taken at starting with no inertia force, tension at idle where the inertia force is
    // greatest. They are not to be added together.
    report.line("│ сжатия (Режим пуска: Мемах; Pj=0)_______ Sig сж [МПа] │  %6.1f    │", body.section_compression);
    report.line("│ разрыва (Режим холост.хода: Ме=0;Pjмах)__ Sig р [МПа] │  %6.1f    │", body.section_tension);
    report.line("│ Напряжения в верхней кольцевой перемычке:             │            │");
    // The shear, bending and combined stresses of the land all belong to the maximum torque
    // regime, so these three rows can be read together.
    report.line("│ среза (Режим максимального момента)__________ ░ [МПа] │  %6.1f    │", body.land_shear);
    report.line("│ изгиба (Режим максимального момента)_____ Sig и [МПа] │  %6.1f    │", body.land_bending);
    report.line("│ сложное (Режим максимальн. момента)_____ Sig сл [МПа] │  %6.1f    │", body.land_combined);
}

}  // namespace

// The single entry point of this printer. The caller must have finished the calculation, since
// forces, crown and body are printed as they stand and nothing is checked against in.
void report_piston_strength(Report& report, const PistonDuty& in, const OperatingPoints& forces,
                            const CrownStresses& crown, const PistonBodyStresses& body) {
    report_inputs(report, in);
    // A blank line is 70 characters wide, the 68 between the borders plus the two borders, so the
    // gap is as wide as the tables.
    report.blank_line(70);
    report.blank_line(70);

    // The second table opens only after report_inputs has closed the first. It stays open across
    // the next three calls and is closed once, after the last of them.
    report.open_table("│           Расчет поршня на прочность. Результаты расчета           │", {55, 12});
    report_forces(report, forces);
    report_crown(report, crown);
    report_body(report, body);
    report.close_table();
}

}  // namespace enginecalc::strength
