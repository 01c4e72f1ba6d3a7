/*
 * Prints the mass calculation as two tables, one of the inputs and one of the results. Each row is
 * a finished string with its borders, label and number format, so the layout depends on every
 * string keeping the same width. Most input rows show the drawing as entered, but some show the
 * value that the calculation settled on, and these are taken from the masses instead.
 */
#include "calc/strength/crankmass/tables.hpp"

namespace enginecalc::strength {
namespace {

// The type codes are printed without decimals, and the labels explain what each number means.
void report_kind(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out) {
    report.line("│ Плотность материала коленчатого вала... ro_кв [кг/м¤] │  %6.1f    │", in.density);
    report.line("│ Межцилиндровое расстояние.................. l_mc [мм] │  %6.1f    │", in.crank_length());
    report.line("│ Радиус кривошипа.............................. r [мм] │  %6.1f    │", in.crank_radius());
    report.line("│ Тип полости в шат.шейке (1-сквозная, 2-одностор.) [-] │  %6.0f    │", in.cavity_type);
    report.line("│ Кол-во маслоподв. каналов в кривошипе (одно/два)  [-] │  %6.0f    │", in.channels);
    report.line("│ Канал выходит на пов. шеек? (1-нет, 2-к.ш., 3-да) [-] │  %6.0f    │", in.channel_outlet);
    // The profile comes from the calculated outline, because a wide oval is treated as circular.
    // An oval web 95 mm wide and 100 mm high exceeds 0.9 of its height and is printed as round.
    report.line("│ Профиль щеки (1-овальная,2-круглая,3-призматич-ая)[-] │  %6.0f    │", out.web.profile);
}

// All of these rows repeat the drawing unchanged, which is why the function needs no masses.
void report_journals(Report& report, const CrankshaftDrawing& in) {
    report.line("│ Длина коренной шейки....................... l_кш [мм] │  %6.1f    │", in.journal_length);
    report.line("│ Диаметр коренной шейки..................... D_кш [мм] │  %6.1f    │", in.journal_diameter);
    report.line("│ Диаметр полости коренной шейки............. d_кш [мм] │  %6.1f    │", in.journal_bore);
    report.line("│ Диаметр маслянного отв-ия в коренной шейке d_мкш [мм] │  %6.1f    │", in.journal_hole_diameter);
    report.line("│ Угол масл.отв-ия в к.ш. отн. вертик.оси fi_мкш [град] │  %6.1f    │", in.journal_hole_angle);
    report.line("│ Длина шатунной шейки....................... l_шш [мм] │  %6.1f    │", in.pin_length);
    report.line("│ Диаметр шатунной шейки..................... D_шш [мм] │  %6.1f    │", in.pin_diameter);
    report.line("│ Диаметр полости шатунной шейки............. d_шш [мм] │  %6.1f    │", in.pin_bore);
    // This is the offset as drawn, which may be negative. The mean offset in the pin, which the
    // calculation uses, is stored among the results but not printed.
    report.line("│ Эксцентр-т полости по ср.сеч. шат.шейки(+-) e_шш [мм] │  %6.1f    │", in.cavity_offset);
    report.line("│ Угол наклона полости отн. прод.оси вала alf_п [град.] │  %6.1f    │", in.cavity_tilt);
    report.line("│ Глубина полости шат. шейки (для одностор.)  l_шш [мм] │  %6.1f    │", in.cavity_depth);
    report.line("│ Диаметр маслянных отв-ий в шатунной шейке  d_мшш [мм] │  %6.1f    │", in.pin_hole_diameter);
    report.line("│ Угол масл.отв-ия в ш.ш. отн. вертик.оси fi_мшш [град] │  %6.1f    │", in.first_hole_angle);
    report.line("│ Угол 2-го масл. отв-ия в шат. шейке... fi_мшш2 [град] │  %6.1f    │", in.second_hole_angle);
    report.line("│ Тип масляного отверстия (1-несквозные,2-сквозные) [-] │  %6.0f    │", in.hole_type);
}

void report_web_and_channel(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out) {
    report.line("│ Толщина щеки................................ h_щ [мм] │  %6.1f    │", in.web_thickness);
    // The calculated width is never less than the journal's diameter: a web drawn 50 mm wide on a
    // 60 mm journal is printed as 60.
    report.line("│ Ширина щеки................................. b_щ [мм] │  %6.1f    │", out.web.width);
    // The height is not an input; it follows from the span of the journals plus the margin at both
    // ends.
    report.line("│ Высота щеки................................. l_щ [мм] │  %6.1f    │", out.web.height);
    report.line("│ Глубина облегч. среза щеки.................. h_с [мм] │  %6.1f    │", in.cut_depth);
    // The angle differs from the drawn one when the cut would be too long. A cut 6 mm deep drawn
    // at 3 degrees, with at most 60 mm of length available, is printed as about 5.7 degrees.
    // Without a cut the drawn angle appears.
    report.line("│ Угол среза щеки отн. верт. оси кривошипа al_с [град.] │  %6.1f    │", out.web.cut_angle);
    report.line("│ Диаметр маслоподв. канала в кривошипе....... d_к [мм] │  %6.1f    │", in.channel_diameter);
    // The tilt is the one found for the oil channel during the calculation, not the input value as
    // such.
    report.line("│ Угол наклона канала отн. прод. оси вала alf_к [град.] │  %6.1f    │", out.channel_tilt);
}

void report_ends_and_counterweights(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out) {
    report.line("│ Длина носка вала............................ l_н [мм] │  %6.1f    │", in.nose_length);
    report.line("│ Диаметр носка вала.......................... d_н [мм] │  %6.1f    │", in.nose_diameter);
    report.line("│ Диаметр фланца.............................. D_ф [мм] │  %6.1f    │", in.flange_diameter);
    report.line("│ Толщина фланца.............................. h_ф [мм] │  %6.1f    │", in.flange_thickness);
    report.line("│ Диаметр полости фланца..................... d_пф [мм] │  %6.1f    │", in.flange_bore);
    report.line("│ Глубина полости фланца...................... l_ф [мм] │  %6.1f    │", in.flange_bore_depth);
    report.line("│ Диаметр отверстий в фланце.................. d_ф [мм] │  %6.1f    │", in.flange_hole_diameter);
    report.line("│ Количество отверстий в фланце............... i_ф [мм] │  %6.1f    │", in.flange_holes);
    // The mean covers only the webs that carry a counterweight. The two outer counterweights are
    // in neither the mean nor the count, so they have rows of their own below.
    report.line("│ Масса противовеса.......................... m_пр [кг] │  %6.4f    │", out.mean_counterweight);
    report.line("│ Количество противовесов.................... i_пр [кг] │  %6.0f    │", out.counterweights);
    report.line("│ Масса 1-го выносного противовеса.......... m_пв1 [кг] │  %6.4f    │", in.first_outer_weight);
    report.line("│ Масса 2-го выносного противовеса.......... m_пв2 [кг] │  %6.4f    │", in.second_outer_weight);
}

void report_inputs(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out) {
    // The widths 55 and 12 are the characters between the borders of each row. In the second
    // column the number has 6 of the 12, so 7850.0 fits, but 10000.0 would push the right border
    // out by one.
    report.open_table("│       Расчет масс элементов коленчатого вала. Исходные данные      │", {55, 12});
    report.empty_row();
    report_kind(report, in, out);
    report_journals(report, in);
    report_web_and_channel(report, in, out);
    report_ends_and_counterweights(report, in, out);
    report.empty_row();
    report.close_table();
}

void report_results(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out) {
    report.open_table("│     Расчет масс элементов коленчатого вала. Результаты расчета     │", {55, 12});
    report.empty_row();
    report.line("│ Длина кривошипа............................ l_кр [мм] │  %6.1f    │", in.crank_length());
    // The two positions belong to the webs with the greatest and the least reduced mass, which
    // need not be the heaviest and the lightest web listed further down.
    report.line("│ Расст-ие до ц.м. 1-й щеки от оси кор. шейки x_h1 [мм] │  %6.1f    │", out.greatest_web_position);
    report.line("│ Расст-ие до ц.м. 2-й щеки от оси кор. шейки x_h2 [мм] │  %6.1f    │", out.least_web_position);
    report.line("│ Масса шатунной шейки....................... m_ss [кг] │  %6.4f    │", out.pin);
    report.line("│ Масса коренной шейки....................... m_ks [кг] │  %6.4f    │", out.journal);
    report.line("│ Масса 1-й щеки............................. m_h1 [кг] │  %6.4f    │", out.heaviest_web);
    report.line("│ Масса 2-й щеки............................. m_h2 [кг] │  %6.4f    │", out.lightest_web);
    report.line("│ Масса неуравн-ой части 1-й щеки, прив. к r m_hr1 [кг] │  %6.4f    │", out.greatest_reduced_web);
    report.line("│ Масса неуравн-ой части 2-й щеки, прив. к r m_hr2 [кг] │  %6.4f    │", out.least_reduced_web);
    // Counterweights are not part of this mass; they enter only the mass of the whole crankshaft.
    report.line("│ Масса кривошипа............................. m_k [кг] │  %6.4f    │", out.crank);
    report.line("│ Приведенная масса кривошипа................. m_r [кг] │  %6.4f    │", out.reduced_crank);
    // This value is an input, printed directly below the calculated mass so that the two can be
    // compared.
    report.line("│ Привед. масса кривошипа (из дин. расчета)... m_r [кг] │  %6.4f    │", in.assumed_reduced_mass);
    // Three decimals instead of four keep a shaft of up to 99.999 kg within the six characters;
    // with four, the row would already widen from 10 kg.
    report.line("│ Масса коленчатого вала..................... m_кв [кг] │  %6.3f    │", out.crankshaft);
    report.empty_row();
    report.close_table();
}

}  // namespace

void report_crankshaft_masses(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out) {
    report_inputs(report, in, out);
    // The width of 70 equals a full table row: 55 and 12 characters plus three borders.
    report.blank_line(70);
    report_results(report, in, out);
}

}  // namespace enginecalc::strength
