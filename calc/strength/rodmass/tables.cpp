/*
 * Prints the connecting rod calculation as two tables, the drawing's inputs and then the computed
 * masses. report_rod_masses calls the two printers in turn, and both start with the local
 * open_table so that they share a title and differ in the subtitle. Nothing is computed here, and
 * rows come out in call order. As in any such row, the text carries its own borders, with 55
 * characters for the label and 12 for the value.
 */
#include "calc/strength/rodmass/tables.hpp"

#include "calc/strength/piston_group.hpp"

namespace enginecalc::strength {
namespace {

// Draws the heading by hand because it has two lines, title and subtitle. It leaves the table
// open, and the calling printer must end it with close_table. Format<> takes no arguments, so a
// subtitle is fixed text without conversions.
void open_table(Report& report, const Format<>& subtitle) {
    // One undivided cell over the heading. Its 68 characters equal the two columns below plus
    // their divider, 55 + 1 + 12.
    report.top_rule({68});
    report.line("│     Расчет массово-геометрических параметров шатунной группы.      │");
    report.line(subtitle);
    // Separates the heading from the body and starts the column divider, so it has to follow the
    // subtitle.
    report.rule({55, 12});
}

// Echoes the drawing as it was read, so that a printed report shows what the masses were computed
// from. The assumed mass is the one input not shown here; it appears in the results.
void report_inputs(Report& report, const RodDrawing& in) {
    open_table(report, "│                           Исходные данные                          │");
    // Bore and stroke are printed for reference only, since rod_masses does not use them.
    report.line("│ Диаметр цилиндра______________________________ D [мм] │  %6.1f    │", in.bore);
    report.line("│ Xoд поршня____________________________________ S [мм] │  %6.1f    │", in.stroke);
    report.line("│ Плотность материала шатуна________________ √ш [кг/м³] │  %6.0f    │", in.density);
    report.line("│ Длина шатуна_________________________________ lш [мм] │  %6.1f    │", in.length);
    report.line("│ Длина поршневой головки шатуна________________ a [мм] │  %6.1f    │", in.small_end_length);
    report.line("│ Наружный диаметр поршневой головки___________ dг [мм] │  %6.1f    │", in.small_end_diameter);
    // This row has no field width, so the text itself must be nine characters long to fill the 12
    // of the cell along with its three spaces.
    report.line("│ Тип пальца_______________________________________ [-] │  %s │", pin_type_text(in.pin_type));
    report.line("│ Радиальная толщина стенки втулки_____________ sв [мм] │  %6.1f    │", in.bushing_wall);
    report.line("│ Длина втулки шатуна_________________________ lвш [мм] │  %6.1f    │", in.bushing_length);
    report.line("│ Плотность материала втулки________________ √в [кг/м³] │  %6.0f    │", in.bushing_density);
    report.line("│ Наружный диаметр поршневого пальца___________ dп [мм] │  %6.1f    │", in.pin_diameter);
    report.line("│ Длина выступа прилива поршневой головки_____ aпг [мм] │  %6.1f    │", in.small_boss_length);
    report.line("│ Ширина выступа прилива поршневой головки____ cпг [мм] │  %6.1f    │", in.small_boss_width);
    report.line("│ Высота выступа прилива поршневой головки____ hпг [мм] │  %6.1f    │", in.small_boss_height);
    report.line("│ Толщина стержня шатуна в мин.сечении_____ hш min [мм] │  %6.1f    │", in.least_shank_depth);
    report.line("│ Толщина стержня шатуна в макс.сечении____ hш max [мм] │  %6.1f    │", in.greatest_shank_depth);
    report.line("│ Толщина стержня шатуна_______________________ hш [мм] │  %6.1f    │", in.middle_shank_depth);
    report.line("│ Толщина полки шатуна_________________________ tш [мм] │  %6.1f    │", in.flange_thickness);
    report.line("│ Ширина стержня шатуна________________________ bш [мм] │  %6.1f    │", in.flange_width);
    report.line("│ Ширина основания стержня шатуна______________ aш [мм] │  %6.1f    │", in.web_thickness);
    report.line("│ Длина кривошипной головки____________________ lк [мм] │  %6.1f    │", in.big_end_length);
    report.line("│ Наружный диаметр кривошипной головки_________ dк [мм] │  %6.1f    │", in.big_end_diameter);
    report.line("│ Длина вкладыша_______________________________ lв [мм] │  %6.1f    │", in.shell_length);
    report.line("│ Толщина стенки вкладыша_____________________ sвш [мм] │  %6.1f    │", in.shell_wall);
    report.line("│ Диаметр шатунной шейки______________________ dшш [мм] │  %6.1f    │", in.crankpin_diameter);
    report.line("│ Радиус прилива под шатунный болт_____________ rб [мм] │  %6.1f    │", in.bolt_boss_radius);
    report.line("│ Высота прилива под шатунный болт_____________ lб [мм] │  %6.1f    │", in.bolt_boss_height);
    report.line("│ Диаметр шатунного болта_____________________ dшб [мм] │  %6.1f    │", in.bolt_diameter);
    report.line("│ Длина шатунного болта_______________________ lшб [мм] │  %6.1f    │", in.bolt_length);
    report.line("│ Расстояние между шатунными болтами___________ Cб [мм] │  %6.1f    │", in.bolt_spacing);
    report.line("│ Длина выступа прилива кривошипной головки___ aпк [мм] │  %6.1f    │", in.big_boss_length);
    report.line("│ Высота выступа прилива кривошипной головки__ hпк [мм] │  %6.1f    │", in.big_boss_height);
    report.line("│ Ширина выступа прилива кривошипной головки__ sпк [мм] │  %6.1f    │", in.big_boss_width);
    // The centre ratio taken over from the dynamics calculation. It has the same format as the
    // computed ratio in the results, so the two can be compared digit by digit.
    report.line("│ l шк / l ш (из динамического расчета)___________ [мм] │  %6.3f    │", in.assumed_centre_ratio);
    report.close_table();
}

// Takes the drawing as well as the results because the assumed mass is stored with the inputs.
void report_results(Report& report, const RodDrawing& in, const RodMasses& out) {
    open_table(report, "│                          Результаты расчета                        │");
    // The two bores are derived, not read: each is the journal or pin diameter plus twice the wall
    // of its shell or bushing. They are printed first because the ring masses below depend on
    // them.
    report.line("│ Внутренний диаметр поршневой головки______ dпг в [мм] │  %6.1f    │", out.small_end_bore);
    report.line("│ Внутренний диаметр кривошипной головки____ dкг в [мм] │  %6.1f    │", out.big_end_bore);
    report.line("│ Расстояние до центра масс___________________ lшк [мм] │  %6.1f    │", out.centre_distance);
    report.line("│ l шк / l ш _____________________________________ [мм] │  %6.3f    │", out.centre_ratio);
    // The eight part masses from here to the big end boss add up to the group mass printed after
    // them. Each is rounded to a gram on its own, so the printed parts may differ from the printed
    // total in the last digit.
    report.line("│ Масса поршневой головки___________________ m пгш [кг] │  %6.3f    │", out.small_end);
    report.line("│ Масса втулки поршневой головки_____________ m вт [кг] │  %6.3f    │", out.bushing);
    report.line("│ Масса прилива поршневой головки___________ m ппг [кг] │  %6.3f    │", out.small_boss);
    report.line("│ Масса стержня шатуна_______________________ m ст [кг] │  %6.3f    │", out.shank);
    report.line("│ Масса кривошипной головки__________________ m кг [кг] │  %6.3f    │", out.big_end);
    report.line("│ Масса подшипника шатунной шейки____________ m кп [кг] │  %6.3f    │", out.shell);
    report.line("│ Масса приливов под шатунные болты__________ m пб [кг] │  %6.3f    │", out.bolt_bosses);
    report.line("│ Масса прилива кривошипной головки_________ m пкг [кг] │  %6.3f    │", out.big_boss);
    report.line("│ Масса шатунной группы_______________________ m ш [кг] │  %6.3f    │", out.group);
    // Placed directly under the computed group mass to show how far the dynamics calculation's
    // assumption was from the rod as drawn.
    report.line("│ Масса шатунной группы (из дин.расч.)_______ m шд [кг] │  %6.3f    │", in.assumed_mass);
    report.line("│ Масса веpхней части головки шатуна_________ m вг [кг] │  %6.3f    │", out.small_end_top);
    report.line("│ Масса шатуна над средним сечением__________ m шс [кг] │  %6.3f    │", out.above_mid_section);
    report.line("│ Масса крышки кривошипной головки__________ m крш [кг] │  %6.3f    │", out.cap);
    // The shares at piston and crank come in pairs, computed first and assumed second. Both rows
    // of a pair use the same symbol, and only the remark in brackets tells them apart.
    report.line("│ Масса, отнесенная к поршневой головке______ m шп [кг] │  %6.3f    │", out.at_piston);
    report.line("│ Масса, отнесен. к порш.голов. (дин.расч.)__ m шп [кг] │  %6.3f    │", out.assumed_at_piston);
    report.line("│ Масса, отнесенная к кривошипу______________ m шк [кг] │  %6.3f    │", out.at_crank);
    report.line("│ Масса, отнесенная к кривошипу (дин.расч.)__ m шк [кг] │  %6.3f    │", out.assumed_at_crank);
    report.close_table();
}

}  // namespace

// Expects a complete RodMasses from rod_masses. Inputs and results are separate tables, each
// opened and closed by its own printer, so the gap between them is written here.
void report_rod_masses(Report& report, const RodDrawing& in, const RodMasses& out) {
    report_inputs(report, in);
    // 70 characters is the full table width, the 68 inside plus both borders.
    report.blank_line(70);
    report.blank_line(70);
    report_results(report, in, out);
}

}  // namespace enginecalc::strength
