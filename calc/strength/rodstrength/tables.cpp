/*
 * Prints the rod's strength calculation as two tables, inputs first and results after.
 * report_rod_strength opens and closes both; the helpers only add rows and so rely on a table
 * being open. A row is a ready-drawn string with a label cell of 54 characters and a value cell of
 * 12, which a changed label or format has to keep. Values are printed in the units their structs
 * hold, without conversion.
 */
#include "calc/strength/rodstrength/tables.hpp"

namespace enginecalc::strength {
namespace {

// Prints the general data and the rod's material. The pressures, the peak angle and the piston
// mass belong to RodDuty too, but appear beside the parts they load, which is why two other
// helpers also take `duty`.
void report_duty(Report& report, const RodDuty& duty) {
    // Two spaces, six places and four spaces fill the value cell of 12. Six is a minimum width, so
    // a longer number such as 12345.6 would push the border to the right.
    report.line("│ Диаметр цилиндра_____________________________ D [мм] │  %6.1f    │", duty.bore);
    report.line("│ Xoд поршня___________________________________ S [мм] │  %6.1f    │", duty.stroke);
    report.line("│ Номинальн. частота вращения колен. вала_ n н [1/мин] │  %6.0f    │", duty.rated_speed);
    report.line("│ Макс. частота вращения холостого хода__ n хх [1/мин] │  %6.0f    │", duty.idle_speed);
    // Three decimals, since ratios of this kind are well below 1, for instance 0.250.
    report.line("│ Отношение радиуса кривошипа к длине шатуна____ @ [-] │  %6.3f    │", duty.rod_ratio);
    report.line("│ Масса шатунной группы_______________________ mш [кг] │  %6.3f    │", duty.rod_mass);
    report.line("│ Отношение lшк к длине шатуна___________ (lшк/lш) [-] │  %6.3f    │", duty.centre_ratio);
    // A modulus of 210000 MPa fills the six places exactly.
    report.line("│ Модуль упругости материала шатуна__________ Еш [МПa] │  %6.0f    │", duty.elastic_modulus);
    report.line("│ Коэффициент Пуассона материала шатуна______ mu ш [-] │  %6.3f    │", duty.poisson_ratio);
    // An expansion near 0.000012 needs six decimals to show at all, so the number takes eight
    // places and two spaces fewer follow it.
    report.line("│ Коэфф. линейн. расширения материала шатуна_ ¤ш [1/К] │  %8.6f  │", duty.expansion);
    // Tension stands for bending as well, because read_design fills both yield limits from the
    // same identifier.
    report.line("│ Предел текучести материала шатуна_____ Sig т ш [МПа] │  %6.0f    │", duty.tension.yield_limit);
    // Serves only the shank's buckling factors.
    report.line("│ Предел упругости материала шатуна_____ Sig в ш [МПа] │  %6.0f    │", duty.elastic_limit);
    // From here on, rows for bending and for tension alternate; both kinds are needed, as the wall
    // check mixes them.
    report.line("│ Предел усталости при изгибе___________ Sig-1 ш [МПa] │  %6.0f    │", duty.bending.fatigue_limit);
    report.line("│ Предел усталости при растяж.-сжатии__ Sig-1p ш [МПa] │  %6.0f    │", duty.tension.fatigue_limit);
    report.line("│ Коэфф. приведения цикла при изгибе_______ ¤sig и [-] │  %6.3f    │", duty.bending.mean_sensitivity);
    report.line("│ Коэфф. приведения цикла при растяжении__ ¤sig рш [-] │  %6.3f    │", duty.tension.mean_sensitivity);
}

// Prints the small end's sizes, its fit and the loads that act on it, the loads coming from
// `duty`.
void report_small_end(Report& report, const RodDuty& duty, const SmallEnd& end) {
    // The text should be nine characters long: with two spaces before it and one after, that fills
    // the cell of 12.
    report.line("│ Тип пальца______________________________________ [-] │  %s │", pin_type_text(end.pin_type));
    report.line("│ Наружный диаметр поршневого пальца__________ dп [мм] │  %6.1f    │", end.pin_diameter);
    report.line("│ Наружный диаметр поршневой головки__________ dг [мм] │  %6.1f    │", end.diameter);
    report.line("│ Внутренний диаметр поршневой головки_______ dгв [мм] │  %6.1f    │", end.bore);
    report.line("│ Длина поршневой головки шатуна_______________ a [мм] │  %6.1f    │", end.length);
    report.line("│ Угол заделки поршневой головки____________ |з [град] │  %6.0f    │", end.embedding_angle);
    report.line("│ Эффект.коэф-т концентр. напряж. головки_ Кsig гш [-] │  %6.3f    │", end.raisers.concentration);
    report.line("│ Коэф-т масштабного фактора головки________ ^м гш [-] │  %6.3f    │", end.raisers.scale);
    report.line("│ Коэф-т технологического фактора головки___ ^п гш [-] │  %6.1f    │", end.raisers.surface);
    // Stands among the small end's rows, though the cap and the shank are loaded by this mass as
    // well.
    report.line("│ Масса поршневой группы______________________ mп [кг] │  %6.3f    │", duty.piston_mass);
    // Enters only the force on the horizontal section, where it is added to the piston mass.
    report.line("│ Масса верхней части головки шатуна________ m вг [кг] │  %6.3f    │", end.top_mass);
    // May be negative, hence the seven places aligned to the left; a value such as 0.0350 keeps
    // the column where the minus sign would stand.
    report.line("│ Натяг при запрессовке втулки_______________ $зв [мм] │  %-7.4f   │", end.interference);
    report.line("│ Сред.темпер. головки при работе двиг.___ dtср [град] │  %6.0f    │", end.warming);
    report.line("│ Модуль упругости материала втулки__________ Ев [МПa] │  %6.0f    │", end.bushing_modulus);
    // Printed as finely as the rod's expansion, since the thermal interference depends on the
    // difference of the two.
    report.line("│ Коэфф. линейн. расширения материала втулки_ ¤в [1/К] │  %8.6f  │", end.bushing_expansion);
    report.line("│ Атмосферное давление_______________________ p₀ [МПа] │  %6.3f    │", duty.ambient_pressure);
    // The gas force is taken from this pressure less the ambient one in the row above.
    report.line("│ Действит. макс. давление сгорания________ pz д [МПа] │  %6.3f    │", duty.peak_pressure);
    report.line("│ Угол,соотв. макс. давлению сгорания___ |(pz д) [МПа] │  %6.1f    │", duty.peak_angle);
}

// Prints the masses and sizes that check_cap works with. The bore is not printed, being derived
// from the crankpin and the shell: 55 mm and two walls of 2.5 mm make 60 mm.
void report_big_end(Report& report, const BigEnd& end) {
    // Three decimals of a kilogram show the mass to a gram.
    report.line("│ Масса шатуна, отнесенная к поршню_________ m шп [кг] │  %6.3f    │", end.reciprocating_mass);
    report.line("│ Масса шатуна, отнесенная к кривошипу______ m шк [кг] │  %6.3f    │", end.rotating_mass);
    // The cap's mass is taken off the rotating mass in the row above before its centrifugal force
    // is found.
    report.line("│ Масса крышки кривошипной головки__________ m кр [кг] │  %6.3f    │", end.cap_mass);
    report.line("│ Длина кривошипной головки___________________ lк [мм] │  %6.1f    │", end.length);
    report.line("│ Диаметр шатунной шейки_____________________ dшш [мм] │  %6.1f    │", end.crankpin_diameter);
    report.line("│ Толщина стенки вкладыша_____________________ tв [мм] │  %6.1f    │", end.shell_wall);
    // At least the bore, as read_design requires, so the cap's thickness derived from these rows
    // is not negative.
    report.line("│ Расстояние между шатунными болтами__________ Сб [мм] │  %6.1f    │", end.bolt_spacing);
}

// Prints the middle section's sizes with the stress raisers that apply there.
void report_shank(Report& report, const RodDuty& duty, const Shank& shank) {
    // Appears here because the shank's pull is the one quantity computed from it.
    report.line("│ Давление остаточных газов__________________ pr [МПа] │  %6.3f    │", duty.residual_pressure);
    report.line("│ Масса шатуна над cредним сечением_________ m шc [кг] │  %6.3f    │", shank.mass_above);
    report.line("│ Толщина стержня шатуна в среднем сечении____ hш [мм] │  %6.1f    │", shank.depth);
    // One flange's thickness; section_of takes it off the depth twice to get the height of the
    // recesses.
    report.line("│ Толщина полки шатуна в среднем сечении______ tш [мм] │  %6.1f    │", shank.flange_thickness);
    report.line("│ Ширина стержня шатуна в среднем сечении_____ bш [мм] │  %6.1f    │", shank.flange_width);
    report.line("│ Ширина основания стержня шатуна ____________ aш [мм] │  %6.1f    │", shank.web_thickness);
    // The shank's own three factors, used for both planes and separate from those of the small
    // end.
    report.line("│ Эффект.коэф-т.концентр.напряж. стержня__ Кsig ст [-] │  %6.3f    │", shank.raisers.concentration);
    report.line("│ Коэф-т масштабного фактора стержня________ ^м ст [-] │  %6.3f    │", shank.raisers.scale);
    report.line("│ Коэф-т технологического фактора стержня___ ^п cт [-] │  %6.3f    │", shank.raisers.surface);
}

// Prints the bolts' data with one material for the whole bolt but two sets of stress raisers, the
// thread's first and the waist's after it.
void report_bolts(Report& report, const RodBolts& bolts) {
    // A multiple of the working load: at 2.5 a bolt loaded with 10 kN is tightened to 25 kN.
    report.line("│ Коэф-т предварительной затяжки болта_______ m шб [-] │  %6.3f    │", bolts.preload_factor);
    // The count is held as a double, so the format drops the decimals and 2 bolts print as 2.
    report.line("│ Число шатунных болтов в кривошипной головке__ iб [-] │  %6.0f    │", bolts.count);
    report.line("│ Наружный номинальный диаметр болта__________ dб [мм] │  %6.1f    │", bolts.diameter);
    report.line("│ Миним. диаметр гладкой части болта_________ dмб [мм] │  %6.1f    │", bolts.waist_diameter);
    report.line("│ Шаг резьбы шатунного болта__________________ tб [мм] │  %6.1f    │", bolts.pitch);
    // Only the proportion between this compliance and the bolt's matters to the load factor;
    // scaling both alike changes nothing.
    report.line("│ Податливость стягиваемых частей шатуна____ Кш [м/МН] │  %6.3f    │", bolts.joint_compliance);
    report.line("│ Податливость шатунного болта______________ Кб [м/МН] │  %6.3f    │", bolts.bolt_compliance);
    // The bolt's material has a yield limit of its own, read apart from the rod's.
    report.line("│ Предел текучести материала болта______ Sig т б [МПа] │  %6.0f    │", bolts.material.yield_limit);
    report.line("│ Предел устал.болта при растяж.-сжат._ Sig-1p б [МПа] │  %6.0f    │", bolts.material.fatigue_limit);
    report.line("│ Коэфф. приведения цикла при растяжении_  ¤sig рб [-] │  %6.3f    │",
                bolts.material.mean_sensitivity);
    report.line("│ Эффект.коэфф.концентр. напряжений болта_ Кsig pб [-] │  %6.3f    │", bolts.thread.concentration);
    report.line("│ Коэфф. масштабного фактора болта__________ ^м рб [-] │  %6.3f    │", bolts.thread.scale);
    report.line("│ Коэфф. технологического фактора болта_____ ^п рб [-] │  %6.3f    │", bolts.thread.surface);
    report.line("│ Эффект.коэфф.концентр.напряж.гладк.части_ Кsig гб[-] │  %6.3f    │", bolts.waist.concentration);
    report.line("│ Коэфф.масштабного фактора гладкой части____ ^м гб[-] │  %6.3f    │", bolts.waist.scale);
    report.line("│ Коэфф. технологич. фактора гладкой части__ ^п гб [-] │  %6.3f    │", bolts.waist.surface);
}

// A force or a gap fills seven places, as its sign needs one.

void report_strength(Report& report, const SmallEndStrength& out) {
    // A heading inside the table: its value cell is 12 spaces, so the columns run on below it. The
    // overloads that follow begin in the same way.
    report.line("│ РЕЗУЛЬТАТЫ ПРОЧНОСТНОГО РАСЧЕТА ПОРШНЕВОЙ ГОЛОВКИ    │            │");
    // Found at maximum idle speed, unlike the tensile force further down, which belongs to rated
    // speed.
    report.line("│ Макс.сила, растяг.поперечн.сечен.порш.гол._ Pjр [МH] │  %-7.4f   │", out.section_force);
    report.line("│ Макс.напряж. в гориз.сечен.порш.гол._ Sig pmax [МПа] │  %6.1f    │", out.section_max);
    // Prints 0.0, as check_horizontal_section sets this stress to zero.
    report.line("│ Мин. напряж. в гориз.сечен.порш.гол._ Sig pmin [МПа] │  %6.1f    │", out.section_min);
    report.line("│ Запас прочности гориз.сечен.порш.голов._ n Sig p [-] │  %6.3f    │", out.section_safety);
    report.line("│ Температурный натяг втулки поршн. головки___ $t [мм] │  %-7.4f   │", out.thermal_interference);
    report.line("│ Cуммарный натяг втулки поршневой головки____ $s [мм] │  %-7.4f   │", out.total_interference);
    // One row for two formulas: the pin type decides in check_press_fit which of them gave the
    // number.
    report.line("│ Удельное давление от суммарного натяга_____ ps [МПа] │  %6.1f    │", out.fit_pressure);
    report.line("│ Напряж. на внешн. волокне от сум.натяга_ Sig'a [МПа] │  %6.1f    │", out.outer_from_fit);
    report.line("│ Напряж. на внутр. волокне от сум.натяга_ Sig'i [МПа] │  %6.1f    │", out.inner_from_fit);
    report.line("│ Макс. сила, растягивающая поршнев. головку_ Pjп [МH] │  %-7.4f   │", out.tensile_force);
    report.line("│ Радиальн.давл. на порш.гол. от растяг.силы_ p' [МПа] │  %6.3f    │", out.pin_pressure);
    // The greatest outer and inner stresses are searched for separately, so this row and the next
    // may belong to different angles.
    report.line("│ Напряж. на внеш.волокне от растяг.cилы_ Sig aj [МПа] │  %6.1f    │", out.outer_from_tension);
    report.line("│ Напряж. на внут.волокне от растяг.cилы_ Sig ij [МПа] │  %6.1f    │", out.inner_from_tension);
    report.line("│ Суммарная сила, сжимающая поршн.головку____ Pсж [МH] │  %-7.4f   │", out.compressive_force);
    // For the outer fibre the least stress is kept, for the inner one in the next row the
    // greatest.
    report.line("│ Напряж. на внешн. волокне от сжим.cилы_ Sig ac [МПа] │  %6.1f    │", out.outer_from_compression);
    report.line("│ Напряж. на внутр. волокне от сжим.cилы_ Sig ic [МПа] │  %6.1f    │", out.inner_from_compression);
    // The fit's stress plus the tension's stress at the embedding. It cannot exceed the sum of the
    // two matching rows above, as the tension row holds the greatest stress round the wall.
    report.line("│ Макс. напряж. на внешн.волокне голов._ Sig max [МПа] │  %6.1f    │", out.embedding_max);
    report.line("│ Миним. напряж. на внешн. волокне гол._ Sig min [МПа] │  %6.1f    │", out.embedding_min);
    report.line("│ Запас прочности поршн. головки шатуна_____ n Sig [-] │  %6.3f    │", out.embedding_safety);
    report.line("│ Поперечн. диаметральный зазор порш. голов._ $пг [мм] │  %-7.4f   │", out.narrowing);
}

// Chosen by the type of the result, as are the other overloads, so a new result struct needs only
// its own overload and a call.
void report_strength(Report& report, const CapStrength& out) {
    report.line("│ РЕЗУЛЬТАТЫ ПРОЧНОСТНОГО РАСЧЕТА КРИВОШИПН. ГОЛОВКИ   │            │");
    // Keeps its sign in print, while check_cap bends the cap and check_bolts loads the bolts with
    // its absolute value.
    report.line("│ Макс. сила инерции, действ. на крышку___ Pjр кг [МН] │  %-7.4f   │", out.force);
    // In m³ the modulus is far too small for fixed decimals. Two significant digits in exponent
    // form, such as 2.4e-06, take seven places and fill the cell.
    report.line("│ Момент сопротивления расчетного сечения____ Wиз [м³] │  %2.2g   │", out.section_modulus);
    report.line("│ Напряжение изгиба кривошипной головки___ Sig и [МПa] │  %6.1f    │", out.stress);
    report.line("│ Поперечн.диаметральн. деформац.кривош.гол._ $кг [мм] │  %-7.4f   │", out.narrowing);
}

void report_strength(Report& report, const ShankStrength& out) {
    report.line("│ РЕЗУЛЬТАТЫ ПРОЧНОСТНОГО РАСЧЕТА СTЕРЖНЯ ШАТУНА       │            │");
    // Shares its symbol with the small end's compressive force but is another number: here the
    // mass of the rod above the section is included and the inertia is taken at the crank angle of
    // peak pressure.
    report.line("│ Cила, сжимающая стержень шатуна____________ Pсж [МH] │  %-7.4f   │", out.compressive_force);
    report.line("│ Cила, растягивающая стержень шатуна______ Pj cт [МH] │  %-7.4f   │", out.tensile_force);
    // Close above 1 for a stiff shank, hence four decimals; 1.0000 would mean that buckling adds
    // nothing.
    report.line("│ Коэфф.продольн.изгиба в плоск.качан.шат.(Y)_ Ky  [-] │  %-7.4f   │", out.buckling_y);
    report.line("│ Коэф.продольн.изгиба перп.плоск.кач.шат.(X)_ Kx  [-] │  %-7.4f   │", out.buckling_x);
    // Differs from the row for X only by the buckling factor, since force and area are the same.
    report.line("│ Макс. напр. в стержне шат. в плоск.Y_ Sig maxy [МПа] │  %6.1f    │", out.max_y);
    report.line("│ Макс. напр. в стержне шат. в плоск.X_ Sig maxx [МПа] │  %6.1f    │", out.max_x);
    // Compression is positive in this block, so a pulled shank shows a minus sign here, contrary
    // to the small end's rows.
    report.line("│ Миним. напряжение в стержне шатуна____ Sig min [МПа] │  %6.1f    │", out.min);
    report.line("│ Запас прочности cтержня в плоскости Y____ n Sigy [-] │  %6.3f    │", out.safety_y);
    report.line("│ Запас прочности cтержня в плоскости X____ n Sigx [-] │  %6.3f    │", out.safety_x);
}

void report_strength(Report& report, const BoltStrength& out) {
    report.line("│ РЕЗУЛЬТАТЫ ПРОЧНОСТНОГО РАСЧЕТА ШАТУННОГО БОЛТА      │            │");
    // With compliances of 1 for the joint and 4 for the bolt this prints 0.200.
    report.line("│ Коэфф. основной нагрузки резьбов. соединения__ X [-] │  %6.3f    │", out.load_factor);
    report.line("│ Макс.напр. по внутр.диам.резьбы бол._ Sig'maxб [МПа] │  %6.1f    │", out.thread_max);
    // The stress from the preload alone; the row above adds the share of the working load that
    // reaches the bolt.
    report.line("│ Миним.напр.по внутр.диам.резьбы бол._ Sig'minб [МПа] │  %6.1f    │", out.thread_min);
    report.line("│ Макс. напряж. в миним. сечении болта_ Sig maxб [МПа] │  %6.1f    │", out.waist_max);
    report.line("│ Миним. напряж. в миним. сечении бол._ Sig minб [МПа] │  %6.1f    │", out.waist_min);
    // Shows the stored earlier value when judge_bolt passes the section over, for example for an
    // unloaded bolt.
    report.line("│ Запас прочности для резьбовой части болта_ n'Sig [-] │  %6.3f    │", out.thread_safety);
    report.line("│ Запас прочности для минимальн.сечен.болта_ n Sig [-] │  %6.3f    │", out.waist_safety);
}

}  // namespace

// Needs the finished results of the four checks, since it computes nothing itself.
void report_rod_strength(Report& report, const RodDesign& in, const RodStrength& out) {
    // The title spans both columns: 54 + 12 characters and the border between them make the 67
    // inside its frame.
    report.open_table("│        Прочностной расчет шатунной группы. Исходные данные        │", {54, 12});
    report_duty(report, in.duty);
    report_small_end(report, in.duty, in.small_end);
    report_big_end(report, in.big_end);
    report_shank(report, in.duty, in.shank);
    report_bolts(report, in.bolts);
    report.close_table();
    report.blank_line(70);
    report.blank_line(70);

    // Takes the same column widths as the first table, because the result rows are drawn to the
    // same pattern.
    report.open_table("│       Прочностной расчет шатунной группы. Результаты расчета      │", {54, 12});
    // Results follow the order in which rodstrength computed them.
    report_strength(report, out.small_end);
    report_strength(report, out.cap);
    report_strength(report, out.shank);
    report_strength(report, out.bolts);
    report.close_table();
}

}  // namespace enginecalc::strength
