/*
 * Prints the initial sizing as two tables, the requirements first and the derived engine after
 * them. The helpers append to the same Report, so the order of the calls is the order on the page.
 * Nothing is calculated here; the formats alone decide how many digits are seen. Both tables share
 * one pair of column widths.
 */
#include "calc/process/techspec/tables.hpp"

namespace enginecalc::process {
namespace {

// Takes the results too, because the stroke to bore ratio is listed among the inputs although it
// is derived from the stroke.
void report_inputs(Report& report, const Requirements& in, const EngineSize& out) {
    // Columns of 54 and 12 with the bar between them fill 67 characters. Each value field is 2 + 6
    // + 4 wide, so a format with another width needs its spaces adjusted.
    report.open_table("│            Техническое задание исходные данные                    │", {54, 12});
    report.line("│ Степень сжатия двигателя...................... ^ [-] │  %6.2f    │", in.compression_ratio);
    report.line("│ Потребная мощность моторной установки...... Nп [кВт] │  %6.2f    │", in.required_power);
    report.line("│ КПД моторной установки...................... ▒му [-] │  %6.2f    │", in.installation_efficiency);
    report.line("│ Номинальная частота вращения коленвала... nн [1/мин] │  %6.0f    │", in.rated_speed);
    report.line("│ Тактность двигателя........................... ░ [-] │  %6.0f    │", in.strokes);
    report.line("│ Низшая теплота сгорания топлива......... Нu [МДж/кг] │  %6.2f    │", in.heating_value);
    report.line("│ Эффективный КПД.............................. ▒e [-] │  %6.2f    │", in.effective_efficiency);
    // Two decimals round the pressures visibly: 0.1013 MPa is shown as 0.10.
    report.line("│ Атмосферное давление....................... р₀ [МПа] │  %6.2f    │", in.ambient_pressure);
    report.line("│ Давление на впуске......................... рк [МПа] │  %6.2f    │", in.intake_pressure);
    report.line("│ Температура на впуске........................ Тк [К] │  %6.2f    │", in.intake_temperature);
    report.line("│ Удельная газовая постоян. воздуха.... Rв [Дж/(кг*К)] │  %6.2f    │", in.gas_constant);
    report.line("│ Теоретически необход. кол-во воздуха... lо [кгв/кгт] │  %6.2f    │", in.stoichiometric_air);
    report.line("│ Коэффициент избытка воздуха................... ¤ [-] │  %6.2f    │", in.excess_air);
    report.line("│ Коэффициент наполнения....................... ▒v [-] │  %6.2f    │", in.volumetric_efficiency);
    // The count is held as a float like the other requirements, hence %6.0f where an integer
    // format might be expected.
    report.line("│ Число цилиндров ДВС........................... i [-] │  %6.0f    │", in.cylinders);
    report.line("│ Диаметр цилиндра............................. D [мм] │  %6.2f    │", in.bore);
    report.line("│ Коэффициент короткоходности................... К [-] │  %6.2f    │", out.stroke_to_bore);
    // The loss coefficients are small, so they get four decimals; 0.0113 would otherwise be shown
    // as 0.01.
    report.line("│ Коэффициент для расчета рм.................. а [Мпа] │  %6.4f    │", in.loss_constant);
    report.line("│ Коэффициент для расчета рм.............. в [МПа/м*с] │  %6.4f    │", in.loss_slope);
    report.close_table();
}

// Rows are ordered for reading and not as in EngineSize: the indicated pressure stands before the
// effective one. All members are float, so a mismatch of label and member would go unnoticed by
// the compiler.
void report_results(Report& report, const EngineSize& out) {
    report.open_table("│            Техническое задание результаты расчета                 │", {54, 12});
    report.line("│ Номинальная мощность двигателя............ Neн [кВт] │  %6.2f    │", out.rated_power);
    report.line("│ Литровая мощность двигателя................ Nл [кВт] │  %6.2f    │", out.litre_power);
    report.line("│ Эффективный крйтящий момент................. Мк [Нм] │  %6.2f    │", out.torque);
    report.line("│ Удельный эффективный расход топлива.... ge [г/кВт*ч] │  %6.2f    │", out.fuel_consumption);
    report.line("│ Плотность заряда на впуске............... √к [кг/м³] │  %6.2f    │", out.charge_density);
    // Displacement and stroke are printed with as many decimals as the sizing keeps, two and one,
    // so the page shows the very values used in the later formulas.
    report.line("│ Рабочий объем двигателя..................... iVh [л] │  %6.2f    │", out.displacement);
    report.line("│ Ход поршня................................... S [мм] │  %6.1f    │", out.stroke);
    report.line("│ Коэффициент короткоходности................... К [-] │  %6.2f    │", out.stroke_to_bore);
    report.line("│ Средняя скорость поршня.................... Сп [м/с] │  %6.2f    │", out.piston_speed);
    report.line("│ Среднее давление механических потерь....... рм [МПа] │  %6.2f    │", out.loss_pressure);
    report.line("│ Среднее индикаторное давление.............. рi [МПа] │  %6.2f    │", out.indicated_pressure);
    report.line("│ Среднее эффективное давление............... ре [МПа] │  %6.2f    │", out.effective_pressure);
    report.line("│ Механический КПД............................. ▒м [-] │  %6.2f    │", out.mechanical_efficiency);
    report.line("│ Индикаторный КПД............................. ▒i [-] │  %6.2f    │", out.indicated_efficiency);
    report.close_table();
}

}  // namespace

// Needs a finished EngineSize, since even the first table reads from it.
void report_sizing(Report& report, const Requirements& in, const EngineSize& out) {
    report_inputs(report, in, out);
    report.blank_line(70);
    report.blank_line(70);
    report_results(report, out);
}

}  // namespace enginecalc::process
