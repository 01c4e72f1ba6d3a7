/*
 * Prints one variant as a run of framed text tables in Russian: inputs, working gas, strokes,
 * cycle performance and heat balance. report_working_process() is the way in and calls one helper
 * per group; apart from the total displacement, unit changes and percentage shares, the figures
 * arrive ready. The helpers share one two-column layout, and the rows are literal strings drawn to
 * fit it, so column widths, titles and format widths have to change together.
 */
#include "calc/process/thermal/tables.hpp"

namespace enginecalc::process {
namespace {

// Widths of the label and value cells. With the bar between them they make 55 + 1 + 11 = 67
// characters, which is also the width of the titles that span the table. The usual value cell is
// two spaces, six characters of number and three spaces.
const Report::Columns columns{55, 11};

void report_engine(Report& report, const ThermalInput& in) {
    // Swept volume is per cylinder in m³, so four cylinders of 0.0005 m³ print as 2.00 litres.
    const double litres = 1000 * in.cylinders * in.swept_volume();
    report.line("│ Тактнось двигателя ............................ ░ [-] │  %6.0f   │", in.strokes);
    report.line("│ Частота вращения двигателя .............. nн [об/мин] │  %6.0f   │", in.speed);
    report.line("│ Рабочий объем двигателя ..................... iVh [л] │  %6.2f   │", litres);
    report.line("│ Диаметр цилиндра ............................. D [мм] │  %6.1f   │", in.bore);
    report.line("│ Ход поршня ................................... S [мм] │  %6.1f   │", in.stroke);
    report.line("│ Степень сжатия двигателя ...................... ^ [-] │  %6.2f   │", in.compression_ratio);
    report.line("│ Отношение радиуса кривошипа к длине шатуна .... @ [-] │  %6.4f   │", in.rod_ratio);
    report.line("│ Атмосферное давление ....................... р₀ [МПа] │  %6.2f   │", in.ambient_pressure);
    report.line("│ Давление на впуске ......................... рк [МПа] │  %6.2f   │", in.intake_pressure);
    report.line("│ Температура на впуске ........................ Тo [К] │  %6.0f   │", in.ambient_temperature);
}

// Kept apart from report_valve_drive() because the timing rows stand between the two, and those
// come from the engine input rather than from the valve.
void report_valve_size(Report& report, const Valve& valve) {
    report.line("│ Максимальный подъем клапана .............  hкл_m [мм] │  %6.1f   │", valve.lift);
    report.line("│ Диаметр горловины ........................... Dг [мм] │  %6.1f   │", valve.throat);
}

// The cam radii are results of the valve design, not given sizes: they are proportioned from the
// valve lift, which follows the throat, so a changed throat moves all three.
void report_valve_drive(Report& report, const Valve& valve) {
    report.line("│ Отношение lк/lт ................................. [-] │  %6.2f   │", valve.rocker_ratio);
    report.line("│ Угол фаски седла клап ................... fi_ф [град] │  %6.0f   │", valve.seat_angle);
    report.line("│ Радиус r0 кулачка ........................... r0 [мм] │  %6.2f   │", valve.base_radius);
    report.line("│ Радиус r1 кулачка ........................... r1 [мм] │  %6.2f   │", valve.flank_radius);
    report.line("│ Радиус r2 кулачка ........................... r2 [мм] │  %6.2f   │", valve.nose_radius);
}

void report_valves(Report& report, const ThermalInput& in) {
    // A heading row inside the table: its value cell is eleven blanks, so the column bar runs on
    // unbroken.
    report.line("│ Впускной клапан ..................................... │           │");
    report_valve_size(report, in.intake_valve);
    // Degrees relative to the stroke, not the absolute angles kept in Valve: an intake advance of
    // 20 prints as 20, while the valve opens at -20.
    report.line("│ Угол опережения открытия впуск. клапана  |o.вп [град] │  %6.0f   │", in.intake_timing.advance);
    report.line("│ Угол запаздыв. закрытия впуск. клапана . |з.вп [град] │  %6.0f   │", in.intake_timing.lag);
    report_valve_drive(report, in.intake_valve);
    report.line("│ Выпускной клапан .................................... │           │");
    report_valve_size(report, in.exhaust_valve);
    // The exhaust stroke begins at 540, so an advance of 50 here belongs to a valve that opens at
    // 490.
    report.line("│ Угол опережения открытия выпуск. клапана|o.вып [град] │  %6.0f   │", in.exhaust_timing.advance);
    report.line("│ Угол запаздыв. закрытия выпуск. клапана |з.вып [град] │  %6.0f   │", in.exhaust_timing.lag);
    report_valve_drive(report, in.exhaust_valve);
}

void report_conditions(Report& report, const ThermalInput& in) {
    report.line("│ Угол начала тепловыделения ................ |c [град] │  %6.0f   │", in.burn_advance);
    // Prints 0 for the misfiring cylinder of a study, whose variant has its burn duration cleared.
    report.line("│ Продолжительность тепловыделения .......... |т [град] │  %6.0f   │", in.burn_duration);
    report.line("│ Отношение площадей ....................... Fкс/Fп [-] │  %6.2f   │", in.chamber_ratio);
    report.line("│ Показатель кривой тепловыделения ........... beta [-] │  %6.1f   │", in.burn_rise);
    report.line("│ Показатель кривой тепловыделения .............. m [-] │  %6.1f   │", in.burn_decay);
    report.line("│ Температура поршня ........................... Tп [K] │  %6.0f   │", in.piston_temperature);
    report.line("│ Температура головки .......................... Tг [K] │  %6.0f   │", in.head_temperature);
    report.line("│ Температура цилиндра ......................... Tц [K] │  %6.0f   │", in.liner_temperature);
    report.line("│ Низшая теплота сгорания топлива ......... Hu [МДж/кг] │  %6.2f   │", in.fuel.heating_value);
    report.line("│ Коэффициент избытка воздуха ................... ¤ [-] │  %6.3f   │", in.excess_air);
    report.line("│ Кол-во углерода в топливе .............. C [мас.доля] │  %6.4f   │", in.fuel.carbon);
    report.line("│ Кол-во водорода в топливе .............. H [мас.доля] │  %6.4f   │", in.fuel.hydrogen);
    report.line("│ Кол-во кислорода в топливе (для дизеля)  O [мас.доля] │  %6.4f   │", in.fuel.oxygen);
    report.line("│ Молярная масса топлива ................... [кг/кмоль] │  %6.1f   │", in.fuel.molar_mass);
    // The residual gas temperature given as input. report_strokes() prints the one that the cycle
    // arrived at under the same symbol, so the two can be compared.
    report.line("│ Температура остаточных газов ................. Tг [К] │  %6.0f   │", in.residual_temperature);
    report.line("│ Давление остаточных газов .................. pг [МПа] │  %6.1f   │", in.exhaust_pressure);
    report.line("│ Cтепень подогрева свежего заряда ............. $T [K] │  %6.1f   │", in.charge_heating);
    report.line("│ Коэффициент для расчета Qж .................... с [-] │  %6.2f   │", in.coolant_factor);
    report.line("│ Коэффициент для расчета Qж .................... m [-] │  %6.2f   │", in.coolant_exponent);
    report.line("│ Коэффициент относительного теплоотвода в масло qm [-] │  %6.2f   │", in.oil_heat_share);
}

void report_inputs(Report& report, int variant, const ThermalInput& in) {
    // Both titles must come out 20 characters wide, because the line that takes them adds 20
    // blanks before and 27 after to make 67. %2d holds that width for cylinder numbers up to 99.
    const std::string title =
        variant == base_variant ? format("   Базовый вариант  ") : format("  Расчет %2d цилиндра", variant);
    // The heading has two lines, so the table is put together from its parts instead of through
    // open_table(), which takes a single title. The column rule comes after the heading because
    // the title lines have no inner bar.
    report.top_rule();
    report.line("│        Тепловой расчет и тепловой баланс, исходные данные         │");
    report.line("│                    %s                           │", title);
    report.rule(columns);
    // These three add rows only; the frame is opened above and closed below, so they need an open
    // table around them.
    report_engine(report, in);
    report_valves(report, in);
    report_conditions(report, in);
    report.close_table();
}

void report_working_gas(Report& report, const Stoichiometry& gas) {
    report.open_table("│                     Параметры рабочего тела                       │", columns);
    // The label runs over two rows; the value stands on the second, and the first keeps an empty
    // cell.
    report.line("│ Теоретически необходимое кол-во воздуха               │           │");
    report.line("│   для сгорания 1кг т................... L0 [кмоль/кг] │  %6.3f   │", gas.air_amount);
    report.line("│ Теоретически необходимое кол-во воздуха               │           │");
    report.line("│ для сгорания 1кг т....................... l0 [кгв/кг] │  %6.2f   │", gas.air_mass);
    report.line("│ Кол-во свежей смеси....................... [кмоль/кг] │  %6.4f   │", gas.fresh_mixture);
    report.line("│ Кол-во продуктов сгорания СО.............. [кмоль/кг] │  %6.4f   │", gas.carbon_monoxide);
    report.line("│ Кол-во продуктов сгорания СО2............. [кмоль/кг] │  %6.4f   │", gas.carbon_dioxide);
    report.line("│ Кол-во продуктов сгорания Н2.............. [кмоль/кг] │  %6.4f   │", gas.hydrogen);
    report.line("│ Кол-во продуктов сгорания Н2О............. [кмоль/кг] │  %6.4f   │", gas.water);
    report.line("│ Кол-во продуктов сгорания N2.............. [кмоль/кг] │  %6.4f   │", gas.nitrogen);
    report.line("│ Кол-во продуктов сгорания O2.............. [кмоль/кг] │  %6.4f   │", gas.oxygen);
    report.line("│ Общее кол-во продуктов сгорания........... [кмоль/кг] │  %6.4f   │", gas.products);
    report.line("│ Химический коэффициент молекул. изменения........ [-] │  %6.4f   │", gas.molecular_change);
    report.close_table();
}

void report_strokes(Report& report, const ThermalInput& in, const Cycle& cycle) {
    report.open_table("│              Параметры процесса впуска                            │", columns);
    // Cycle figures come in mixed units. The intake loss is divided by 1000 to reach MPa, so 15
    // prints as 0.015; the intake end pressure is already in MPa, while the peak and the states
    // further down are in Pa and go through pa_to_mpa().
    report.line("│ Потери напора во впускной системе.......... $pа [МПа] │  %6.3f   │", cycle.intake_loss / 1000);
    report.line("│ Давление в конце впуска..................... pа [МПа] │  %6.3f   │", cycle.intake_end_pressure);
    report.line("│ Температура в конце впуска.................... Tа [К] │  %6.1f   │", cycle.intake_end_temperature);
    // Scaled to per cent: a fraction of 0.05 prints as 5.00.
    report.line("│ Коэффициент остаточных газов.................. ~г [-] │  %6.2f   │", 100 * cycle.residual_gas);
    report.line("│ Коэффициент наполнения........................ ▒v [-] │  %6.3f   │", cycle.volumetric_efficiency);
    report.close_table();

    report.open_table("│              Параметры процесса сжатия                            │", columns);
    report.line("│ Показатель адиабаты сжатия.................... k₁ [-] │  %6.3f   │", cycle.compression_exponent);
    // Taken from the input, as is the temperature below, and not from the cycle, which is why this
    // function needs both.
    report.line("│ Давление в конце сжатия..................... pc [МПа] │  %6.2f   │", in.compression_pressure);
    report.line("│ Температура в конце сжатия.................... Tc [К] │  %6.1f   │", in.compression_temperature);
    report.close_table();

    report.open_table("│              Параметры процесса сгорания                          │", columns);
    report.line("│ Максимальное давление сгорания.............. pz [МПа] │  %6.2f   │", pa_to_mpa(cycle.peak_pressure));
    report.line("│ Максимальная температура сгорания............. Tz [К] │  %6.1f   │", cycle.peak_temperature);
    report.close_table();

    // States are indexed by crank degree; 540 ends the expansion stroke and is also the last state
    // that indicated_work() integrates to.
    const GasState& expanded = cycle.states[540];
    report.open_table("│              Параметры процесса расширения                        │", columns);
    report.line("│ Показатель адиабаты расширения................ k₂ [-] │  %6.3f   │", cycle.expansion_exponent);
    report.line("│ Давление в конце расширения................. pb [МПа] │  %6.2f   │", pa_to_mpa(expanded.pressure));
    report.line("│ Температура в конце расширения................ Tb [К] │  %6.1f   │", expanded.temperature);
    report.line("│ Температура остаточных газов (расчет)......... Tг [К] │  %6.1f   │", cycle.start_temperature);
    report.close_table();
}

void report_performance(Report& report, const Performance& out) {
    report.open_table("│                    Параметры цикла                                │", columns);
    // Each figure is rounded on its own, so the printed pressures may miss pi - pm = pe by a
    // hundredth: 1.006 less 0.152 is 0.854, printed as 1.01, 0.152 and 0.85.
    report.line("│ Среднее индикаторное давление .............. рi [МПа] │  %6.2f   │", out.indicated_pressure);
    report.line("│ Среднее эффективное давление ............... ре [МПа] │  %6.2f   │", out.effective_pressure);
    report.line("│ Среднее давление механических потерь ....... pм [МПа] │  %6.3f   │", out.loss_pressure);
    report.line("│ Номинальная мощность двигателя ............. Ne [кВт] │  %6.2f   │", out.effective_power);
    report.line("│ Индикаторная мощность двигателя ............ Ni [кВт] │  %6.2f   │", out.indicated_power);
    // One character wider than its neighbours, at the cost of a trailing space: 2 + 7 + 2 is still
    // 11, and 1234.56 fits.
    report.line("│ Индикаторный момент двигателя ............... Mi [Нм] │  %7.2f  │", out.indicated_torque);
    report.line("│ Номинальный момент двигателя ................ Me [Нм] │  %6.2f   │", out.effective_torque);
    report.line("│ Эффективный  КПД ............................. ▒e [-] │  %6.2f   │", out.effective_efficiency);
    report.line("│ Индикаторный КПД ............................. ▒i [-] │  %6.2f   │", out.indicated_efficiency);
    report.line("│ Механический КПД ............................. ▒м [-] │  %6.2f   │", out.mechanical_efficiency);
    report.line("│ Удельный индикаторный  расход топлива .. gi [г/кВт*ч] │  %6.2f   │", out.indicated_consumption);
    report.line("│ Удельный эффективный расход топлива .... ge [г/кВт*ч] │  %6.2f   │", out.effective_consumption);
    report.line("│ Часовой расход топлива .................... Gт [кг/ч] │  %6.2f   │", out.fuel_flow);
    report.line("│ Часовой расход воздуха .................... Gв [кг/ч] │  %6.2f   │", out.air_flow);
    report.close_table();
}

void report_heat_balance(Report& report, const HeatBalance& heat) {
    // The second half of the table shows these shares: with 200 kJ/s of fuel heat and 60 of work,
    // they print as 100.00 and 30.00.
    const HeatBalance share = heat.in_percent();
    report.open_table("│                   Тепловой баланс                                 │", columns);
    report.line("│ Теплота введенная в двигатель с топливом.. Qт [кДж/с] │  %6.2f   │", heat.fuel);
    report.line("│ Теплота эквивалентная эффективной работе.. Qе [кДж/с] │  %6.2f   │", heat.work);
    report.line("│ Теплота отданная охлаждающей среде...... Qохл [кДж/с] │  %6.2f   │", heat.coolant);
    report.line("│ Теплота унесенная отработавшими газами... Qог [кДж/с] │  %6.2f   │", heat.exhaust);
    report.line("│ Теплота теряемая из-за неполноты сгорания Qнс [кДж/с] │  %6.2f   │", heat.unburnt);
    report.line("│ Теплота отданная смазывающей среде........ Qм [кДж/с] │  %6.2f   │", heat.oil);
    report.line("│ Неучтенные потери теплоты............... Qост [кДж/с] │  %6.2f   │", heat.unaccounted);
    report.line("│ Теплота введенная в двигатель с топливом...... qт [-] │  %6.2f   │", share.fuel);
    report.line("│ Теплота эквивалентная эффективной работе...... qе [-] │  %6.2f   │", share.work);
    report.line("│ Теплота отданная охлаждающей среде.......... qохл [-] │  %6.2f   │", share.coolant);
    // Oil stands fourth here but sixth among the kJ/s rows above, so pair the rows by name when
    // editing.
    report.line("│ Теплота отданная смазывающей среде............ qм [-] │  %6.2f   │", share.oil);
    report.line("│ Теплота унесенная отработавшими газами....... qог [-] │  %6.2f   │", share.exhaust);
    report.line("│ Теплота теряемая из-за неполноты сгорания.... qнс [-] │  %6.2f   │", share.unburnt);
    report.line("│ Неучтенные потери теплоты................... qост [-] │  %6.2f   │", share.unaccounted);
    report.close_table();
}

}  // namespace

// One table each for inputs, gas, performance and heat, and four for the strokes. Each helper
// closes what it opens, so the order of the calls is simply the order on the page. The input has
// to be the one that the results were calculated from, since the stroke tables mix both.
void report_working_process(Report& report, int variant, const ThermalInput& in, const WorkingProcess& out) {
    report_inputs(report, variant, in);
    report_working_gas(report, out.stoichiometry);
    report_strokes(report, in, out.cycle);
    report_performance(report, out.performance);
    report_heat_balance(report, out.heat);
}

}  // namespace enginecalc::process
