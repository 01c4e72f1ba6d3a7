/*
 * Prints the piston group as two tables, the entered drawing first and the computed geometry and
 * masses second. The last function opens and closes each table, and the helpers append rows to the
 * same report, so the order of the calls is the order on paper. No quantity is calculated or
 * checked here: the values go out as they were passed in. Each row is a literal that carries its
 * own frame, so its text and number format must keep to the column widths set when the table is
 * opened.
 */
#include "calc/strength/pistonmass/tables.hpp"

#include "calc/strength/piston_group.hpp"

namespace enginecalc::strength {
namespace {

// Starts a table with the common title and a subtitle, then divides it into two columns. It must
// run before the rows and be matched by a close_table. The subtitle brings its own bars and must
// have 68 characters between them, as the title has.
void open_table(Report& report, const Format<>& subtitle) {
    report.top_rule({68});
    report.line("│     Расчет массово-геометрических параметров поршневой группы.     │");
    report.line(subtitle);
    // The two columns and the bar between them fill the whole width: 55 + 1 + 12 = 68.
    report.rule({55, 12});
}

// Lists the cylinder, the clearances and the rings. A value cell has 12 characters: two spaces,
// %6.1f and four spaces give 2 + 6 + 4. A wider format takes its room from the trailing spaces, as
// %8.6f does with two of them left. A value that outgrows its format, such as 10000.0 in %6.1f,
// pushes the right bar out of line.
void report_fit_and_rings(Report& report, const PistonDrawing& in) {
    // A code other than aluminium prints as cast iron. Both texts are padded to nine characters,
    // because the cell is made up of 2 + 9 + 1 = 12.
    const std::string_view material = in.material == aluminium ? "алюм.спл."_cp : "чугун    "_cp;
    report.line("│ Диаметр цилиндра______________________________ D [мм] │  %6.1f    │", in.bore);
    report.line("│ Xoд поршня____________________________________ S [мм] │  %6.1f    │", in.stroke);
    report.line("│ Температура цилиндра__________________________ Тц [К] │  %6.0f    │", in.cylinder_temperature);
    report.line("│ Температура головки поршня____________________ Тг [К] │  %6.0f    │", in.head_temperature);
    report.line("│ Температура юбки поршня_______________________ Тю [К] │  %6.0f    │", in.skirt_temperature);
    report.line("│ Температура холодного двигателя_______________ Тх [К] │  %6.0f    │", in.cold_temperature);
    // Six decimals are needed for so small a coefficient: 0.000011 would print as 0.0000 with
    // four. The label has ¤ where the symbol of the field has α; in the same way other rows have √
    // for ρ, and $ for δ and Δ.
    report.line("│ Коэфф. линейн. расширения матер. цилиндра___ ¤ц [1/К] │  %8.6f  │", in.cylinder_expansion);
    report.line("│ Тип материала поршня_____________________________ [-] │  %s │", material);
    report.line("│ Коэфф. линейн. расширения материала поршня__ ¤п [1/К] │  %8.6f  │", in.piston_expansion);
    // A clearance of 0.4 mm on a bore of 100 mm is a ratio of 0.004, which two decimals would show
    // as zero.
    report.line("│ Относит. зазор головка поршня - цилиндр____ psi г [-] │  %6.4f    │", in.head_clearance_ratio);
    report.line("│ Относит. зазор юбка поршня - цилиндр_______ psi ю [-] │  %6.4f    │", in.skirt_clearance_ratio);
    // The counts of rings and holes are stored as double, so they take a floating format without
    // decimals; an integer format would not match the type.
    report.line("│ Количество компрессионных колец_____________ i кк [-] │  %6.0f    │", in.compression_rings);
    report.line("│ Радиальная толщина компрессионного кольца____ tк [мм] │  %6.1f    │", in.compression_ring_width);
    report.line("│ Высота компрессионного кольца_______________ a к [мм] │  %6.1f    │", in.compression_ring_height);
    report.line("│ Плотность материала компрессион. кольца__ √кк [кг/м³] │  %6.0f    │", in.compression_ring_density);
    report.line("│ Количество маслосъемных колец_______________ i кк [-] │  %6.0f    │", in.oil_rings);
    report.line("│ Радиальная толщина маслосъмного кольца_______ tм [мм] │  %6.1f    │", in.oil_ring_width);
    report.line("│ Высота маслосъемного кольца_________________ a м [мм] │  %6.1f    │", in.oil_ring_height);
    report.line("│ Плотность материала маслосъемн. кольца___ √мк [кг/м³] │  %6.0f    │", in.oil_ring_density);
}

// Lists the dimensions of the piston itself. The rows of the chamber are printed for either
// chamber type, so the table has the same length for a chamber outside the piston.
void report_body(Report& report, const PistonDrawing& in) {
    // Code 1 alone gives the text for a chamber outside the piston. The trailing space of the
    // other text makes up its ninth character.
    const std::string_view chamber = in.chamber_type == 1 ? "вне порш."_cp : "в поршне "_cp;
    report.line("│ Высота поршня_________________________________ H [мм] │  %6.1f    │", in.height);
    report.line("│ Высота нижней части поршня___________________ h₂ [мм] │  %6.1f    │", in.lower_height);
    report.line("│ Высота юбки поршня___________________________ hю [мм] │  %6.1f    │", in.skirt_height);
    report.line("│ Толщина юбки поршня__________________________ tю [мм] │  %6.1f    │", in.skirt_wall);
    report.line("│ Плотность материала поршня________________ √п [кг/м³] │  %6.0f    │", in.density);
    report.line("│ Толщина днища поршня_________________________ $п [мм] │  %6.1f    │", in.crown_thickness);
    report.line("│ Толщина стенки головки поршня________________ Sг [мм] │  %6.1f    │", in.head_wall);
    report.line("│ Высота жарового пояса поршня__________________ h [мм] │  %6.1f    │", in.top_land);
    report.line("│ Радиал.зазор компр.кольца в канавке порш.__ $tкк [мм] │  %6.1f    │", in.compression_ring_play);
    report.line("│ Высота канавки под компрессион. кольцо_____ a кк [мм] │  %6.1f    │", in.compression_groove_height);
    report.line("│ Толщина первой кольцевой перемычки___________ hп [мм] │  %6.1f    │", in.ring_land);
    report.line("│ Радиал.зазор масл. кольца в канавке порш.__ $tмк [мм] │  %6.1f    │", in.oil_ring_play);
    report.line("│ Высота канавки под маслосъемное кольцо_____ a км [мм] │  %6.1f    │", in.oil_groove_height);
    report.line("│ Толщина кольц. перемычки нижн.масл. кольца__ hпм [мм] │  %6.1f    │", in.lower_ring_land);
    report.line("│ Количество масляных отверстий_______________ i мо [-] │  %6.0f    │", in.oil_holes);
    report.line("│ Диаметр масляного отверстия_________________ dмо [мм] │  %6.1f    │", in.oil_hole_diameter);
    report.line("│ Тип камеры сгорания______________________________ [-] │  %s │", chamber);
    report.line("│ Диаметр камеры сгорания в поршне____________ dкс [мм] │  %6.1f    │", in.chamber_diameter);
    report.line("│ Глубина камеры сгорания в поршне____________ hкс [мм] │  %6.1f    │", in.chamber_depth);
    report.line("│ Толщина стенки камеры сгорания______________ $кс [мм] │  %6.1f    │", in.chamber_wall);
    report.line("│ Длина бобышки поршня_________________________ lб [мм] │  %6.1f    │", in.boss_length);
    report.line("│ Диаметр бобышки поршня_______________________ dб [мм] │  %6.1f    │", in.boss_diameter);
    report.line("│ Расстояние до нижнего маслосъмного кольца___ hкм [мм] │  %6.1f    │", in.lower_ring_distance);
}

void report_pin(Report& report, const PistonDrawing& in) {
    // This text comes from a function, but the cell is laid out as for the material: it takes nine
    // characters to keep the right bar in line.
    report.line("│ Тип пальца_______________________________________ [-] │  %s │", pin_type_text(in.pin_type));
    report.line("│ Наружный диаметр пальца______________________ dп [мм] │  %6.1f    │", in.pin_diameter);
    report.line("│ Внутренний диаметр пальца___________________ dвн [мм] │  %6.1f    │", in.pin_bore);
    report.line("│ Длина пальца_________________________________ lп [мм] │  %6.1f    │", in.pin_length);
    report.line("│ Плотность материала пальца______________ √пал [кг/м³] │  %6.0f    │", in.pin_density);
    report.line("│ Наружный диаметр стопорного кольца________ dск н [мм] │  %6.1f    │", in.retainer_diameter);
    report.line("│ Внутренний диаметр стопорного кольца______ dск в [мм] │  %6.1f    │", in.retainer_bore);
    report.line("│ Толщина стопорного кольца___________________ hск [мм] │  %6.1f    │", in.retainer_thickness);
    report.line("│ Плотность материала стопорного кольца____ √ск [кг/м³] │  %6.0f    │", in.retainer_density);
}

// Fills the first part of the results table. Diameters have two decimals and clearances four,
// because a clearance is small beside a diameter: 0.0375 mm would print as 0.04 with two.
void report_geometry(Report& report, const PistonGeometry& out) {
    // A heading inside the open table: it takes the left column and leaves the 12 characters of
    // the right one blank, so the column bars run on through it.
    report.line("│   Геометрические параметры эл-тов поршневой группы    │            │");
    report.line("│ Зазор гол.поршня - цил. в холодн.состоянии__ $гх [мм] │  %6.4f    │", out.cold_head_clearance);
    report.line("│ Зазор юбка поршня - цил. в холод.состоянии__ $юх [мм] │  %6.4f    │", out.cold_skirt_clearance);
    report.line("│ Диаметр головки поршня в холодн. состоянии__ dгх [мм] │  %6.2f    │", out.cold_head_diameter);
    report.line("│ Диаметр юбки поршня в холодном состоянии____ dюх [мм] │  %6.2f    │", out.cold_skirt_diameter);
    report.line("│ Диаметр головки поршня в горячем состоянии__ dгг [мм] │  %6.2f    │", out.hot_head_diameter);
    report.line("│ Диаметр юбки поршня в горячем состоянии_____ dюг [мм] │  %6.2f    │", out.hot_skirt_diameter);
    report.line("│ Диаметр цилиндра в горячем состоянии________ Dцг [мм] │  %6.2f    │", out.hot_bore);
    report.line("│ Зазор гол.поршня - цил. в горяч. состоянии__ $гг [мм] │  %6.4f    │", out.hot_head_clearance);
    report.line("│ Зазор юбка поршня - цил. в горяч.состоянии__ $юг [мм] │  %6.4f    │", out.hot_skirt_clearance);
    report.line("│ Высота головки поршня________________________ hг [мм] │  %6.1f    │", out.head_height);
    report.line("│ Высота верхней части поршня__________________ h₁ [мм] │  %6.1f    │", out.upper_height);
    report.line("│ Внутренний диаметр поршня____________________ di [мм] │  %6.1f    │", out.inner_diameter);
    // This row and the next hold remainders that can have either sign; below zero, the parts need
    // more height than there is. The minus uses one of the six characters, so -99.99 is the lowest
    // value that fits.
    report.line("│ Расхождение в размерах элементовтов поршня__ $hг [мм] │  %6.2f    │", out.spare_head_height);
    report.line("│ Расхождение в размерах элементовтов поршня__ $dб [мм] │  %6.2f    │", out.spare_boss_height);
}

// Continues the table that the geometry began, so it must follow report_geometry before the table
// is closed. Masses in kg have three decimals, which is one gram: 0.0042 kg prints as 0.004.
void report_masses(Report& report, const PistonMasses& out) {
    report.line("│           Массы элементов поршневой группы            │            │");
    report.line("│ Масса головки поршня_______________________ m гп [кг] │  %6.3f    │", out.head);
    report.line("│ Масса юбки поршня__________________________ m юп [кг] │  %6.3f    │", out.skirt);
    report.line("│ Масса поршня________________________________ m п [кг] │  %6.3f    │", out.piston);
    report.line("│ Масса компрессионных колец_________________ m кк [кг] │  %6.3f    │", out.compression_rings);
    report.line("│ Масса маслосъемных  колец__________________ m мк [кг] │  %6.3f    │", out.oil_rings);
    report.line("│ Масса поршневого пальца___________________ m пал [кг] │  %6.3f    │", out.pin);
    report.line("│ Масса стопорных колец______________________ m ск [кг] │  %6.3f    │", out.retainers);
    report.line("│ Масса поршневой группы_____________________ m пг [кг] │  %6.3f    │", out.group);
    report.line("│ Масса поршневой группы без пальца_________ m пбп [кг] │  %6.3f    │", out.group_without_pin);
    report.line("│ Масса поршневой группы выше сечения х-х____ m xx [кг] │  %6.3f    │", out.above_section);
    // An area in m² is a small number: 0.00395 m² would shrink to 0.004 with three decimals. The
    // fifth decimal stands for 10 mm².
    report.line("│ Масса площадь поршня по сечению  х-х________ Fxx [м²] │  %7.5f   │", out.section_area);
    // The words in brackets tell this row from the other m пг, four rows above, which holds the
    // mass found from the drawing.
    report.line("│ Масса поршевой группы (из динамич.расч.)___ m пг [кг] │  %6.3f    │", out.assumed_group);
    // Masses per piston area are much larger numbers, so one decimal is enough: 1 kg on a bore of
    // 100 mm, or 0.007854 m², is 127.3 kg/m².
    report.line("│ Масса поршневой группы (констр.)________ m'пг [кг/м²] │  %6.1f    │", out.specific_group);
    report.line("│ Масса пор.группы без пальца (констр.)__ m'пбп [кг/м²] │  %6.1f    │", out.specific_without_pin);
    report.line("│ Масса пор.гр. выше сеч. х-х (констр.)___ m'xx [кг/м²] │  %6.1f    │", out.specific_above_section);
}

}  // namespace

// Prints the whole report. The geometry and the masses must belong to the drawing passed with
// them, since they are not compared with it here.
void report_piston_masses(Report& report, const PistonDrawing& in, const PistonGeometry& geometry,
                          const PistonMasses& masses) {
    open_table(report, "│                          Исходные данные                           │");
    report_fit_and_rings(report, in);
    report_body(report, in);
    report_pin(report, in);
    report.close_table();
    // Two blank lines part the tables; their width is that of the table with its outer bars, 68 +
    // 2 = 70.
    report.blank_line(70);
    report.blank_line(70);

    // The first table is closed by now, so the title and the column rule are set again under the
    // new subtitle.
    open_table(report, "│                          Результаты расчета                        │");
    report_geometry(report, geometry);
    report_masses(report, masses);
    report.close_table();
}

}  // namespace enginecalc::strength
