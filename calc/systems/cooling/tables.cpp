/*
 * Prints the input and result tables of the cooling calculation. output_res opens a table, hands
 * the report to the helpers in the order of the printed sections, and closes it before the next
 * one is opened. The helpers compute nothing but the two mismatch figures; the other values arrive
 * finished in the structs. Rows are written as they are called, so the order of calls is the
 * layout, and the formats are chosen to keep the right-hand border in line.
 */
#include "calc/systems/cooling/tables.hpp"

#include <cmath>

#include "calc/systems/cooling_rows.hpp"
#include "calc/systems/table_columns.hpp"

namespace enginecalc::systems {
namespace {

/// How far the pressure of a fan or pump misses the resistance of its path, %.
double mismatch(double developed, double resistance) {
    // The sign is dropped, so 800 and 1200 against a resistance of 1000 both give 20. The
    // resistance must not be zero, as it is the divisor.
    return 100 * std::abs(developed - resistance) / resistance;
}

// Engine, task and design come in separately because the rows mix them: the metal's density and
// conductivity stand among the coolant's figures.
void report_radiator_inputs(Report& report, const RatedPoint& engine, const CoolingTask& task,
                            const CoreDesign& design) {
    // The value cell is 11 characters wide: two spaces, six for the number and three more spaces.
    // Six is a minimum, not a limit, so a longer number pushes the border to the right.
    report.line("│ Частота вращения коленчатого вала ........ nн [1/мин] │  %6.0f   │", engine.speed);
    report.line("│ Номинальная мощность двигателя...............Ne [кВт] │  %6.2f   │", engine.power);
    report.line("│ Количество теплоты отводимой в жидкость .. Qж [кДж/с] │  %6.2f   │", task.heat);
    report.line("│ Средняя теплоемкость жидкости......... Cж [Дж/(кг*К)] │  %6.0f   │", task.coolant_heat_capacity);
    report.line("│ Плотность жидкости........................ √ж [кг/м³] │  %6.0f   │", task.coolant_density);
    report.line("│ Плотность материала радиатора............. √м [кг/м³] │  %6.0f   │", design.metal_density);
    report.line("│ Коэффициент теплопроводности............. @м [Вт/м*К] │  %6.1f   │", design.conductivity);
    report.line("│ Скорость жидкости........................... єж [м/с] │  %6.2f   │", task.coolant_velocity);
    report.line("│ Перепад температуры жидкости.................. tж [С] │  %6.1f   │", task.coolant_drop);
    report.line("│ Температура жидкости на входе в радиатор.... tжвх [C] │  %6.1f   │", task.coolant_inlet);
    report.line("│ Скорость воздуха............................ єв [м/с] │  %6.2f   │", task.air_velocity);
    report.line("│ Температура окружающей среды.................. tо [C] │  %6.1f   │", task.ambient_temperature);
    report.line("│ Давление окружающего воздуха................ p₀ [МПа] │  %6.2f   │", task.ambient_pressure);
    report.line("│ Удельная газовая постоянная воздуха..... Rв [Дж/кг*К] │  %6.0f   │", task.gas_constant);
    report.line("│ Подогрев воздуха за счет масляного радиатора  $tм [C] │  %6.1f   │", task.air_preheating);
    // A label too long for one row is split; the first row has an empty cell and the value follows
    // with the second, so the two must stay together.
    report.line("│ Подогрев воздуха при прохождении                      │           │");
    report.line("│ через радиатор............................... $tв [C] │  %6.1f   │", task.air_heating);
    report.line("│ Высота радиатора.............................. H [мм] │  %6.1f   │", design.height);
    report.line("│ Ширина радиатора.............................. B [мм] │  %6.1f   │", design.width);
    report.line("│ Глубина радиатора............................. L [мм] │  %6.1f   │", design.depth);
    report.line("│ Длина радиаторной трубки...................... b [мм] │  %6.1f   │", design.tube_length);
    report.line("│ Ширина радиаторной трубки..................... c [мм] │  %6.1f   │", design.tube_width);
    report.line("│ Толщина стенки радиаторной трубки........... `тр [мм] │  %6.2f   │", design.tube_wall);
    report.line("│ Толщина ленты гофра или пластины......... `пл(л) [мм] │  %6.2f   │", design.fin_thickness);
    // Printed for a plate core too, where the calculation of the fins does not use it.
    report.line("│ Длина ленты гофра............................ lг [мм] │  %6.1f   │", design.ribbon_length);
    report.line("│ Количество трубок по фронту радиатора......... iф [-] │  %6.0f   │", design.tubes_across);
    report.line("│ Количество трубок в глубину радиатора......... iг [-] │  %6.0f   │", design.tubes_deep);
    report.line("│ Кол-во гофров или пластин по высоте рад... iпл(г) [-] │  %6.0f   │", design.fins);
    report.line("│ Число ходов жидкости.......................... iх [-] │  %6.0f   │", design.passes);
    report.line("│ Коэффициент качества сборки радиатора...........Ф [-] │  %6.1f   │", design.assembly_quality);
}

// Continues the table that output_res has opened, with a row of its own as the heading, and so
// must run before close_table.
void report_fan_inputs(Report& report, const FanDesign& fan) {
    report.line("│ ******************** Вентилятор ********************* │***********│");
    report.line("│ Передаточное отношение привода вентилятора.... iв [-] │  %6.2f   │", fan.drive_ratio);
    report.line("│ Диаметр вентилятора.......................... Dв [мм] │  %6.2f   │", fan.diameter);
    report.line("│ Диаметр втулки вентилятора.................. dвт [мм] │  %6.2f   │", fan.hub_diameter);
    report.line("│ Число лопастей вентилятора.................... zл [-] │  %6.0f   │", fan.blades);
    report.line("│ Ширина лопастей.............................. bл [мм] │  %6.2f   │", fan.blade_width);
    report.line("│ Угол наклона лопасти к потоку воздуха...... Ол [град] │  %6.2f   │", fan.blade_angle);
    report.line("│ КПД вентилятора............................... ▒в [-] │  %6.2f   │", fan.efficiency);
}

void report_pump_inputs(Report& report, const PumpDesign& pump) {
    report.line("│ *********************** Насос *********************** │***********│");
    report.line("│ Передаточное отношение привода насоса......... iн [-] │  %6.2f   │", pump.drive_ratio);
    report.line("│ Число лопаток насоса.......................... zл [-] │  %6.0f   │", pump.blades);
    report.line("│ Радиус входного отверстия крыльчатки......... r₁ [мм] │  %6.1f   │", pump.inlet.radius);
    report.line("│ Радиус схода жидкости с крыльчатки........... r₂ [мм] │  %6.1f   │", pump.outlet.radius);
    // The blade sizes are printed by a helper that takes the whole pump; its place here puts them
    // between the radii and the angles.
    report_blade_sizes(report, pump);
    report.line("│ Угол между относительными скоростями W1 и U1  Є₁ [гр] │  %6.1f   │", pump.inlet.blade_angle);
    report.line("│ Угол между относительными скоростями W2 и U2  Є₂ [гр] │  %6.1f   │", pump.outlet.blade_angle);
    // Closes the pump's inputs, again with rows from a helper, so a row added below this call
    // would come after them.
    report_efficiencies_and_eye(report, pump);
}

// Takes the heat transfer as well, for the sake of the needed coefficient in the last row, which
// is known only after the core has been laid out.
void report_balance(Report& report, const HeatBalance& balance, const HeatTransfer& transfer) {
    // With 40 °C outside, 5 °C from the oil radiator and 30 °C through the core, these three rows
    // show 45, 75 and 60.
    report.line("│ Температура воздуха на входе в радиатор...... tвх [C] │  %6.1f   │", balance.air_inlet);
    report.line("│ Температура воздуха на выходе из радиатора.. tвых [C] │  %6.1f   │", balance.air_outlet);
    report.line("│ Средняя температура воздуха................. tвср [C] │  %6.1f   │", balance.air_mean);
    // The density was cut to two decimals before use, so the row shows the very figure that the
    // needed front was calculated with. The coolant's mean temperature below is likewise cut to
    // its one printed decimal.
    report.line("│ Плотность воздуха......................... √в [кг/м³] │  %6.2f   │", balance.air_density);
    report.line("│ Теплоемкость воздуха.................... Св [Дж/кг*К] │  %6.0f   │", balance.air_heat_capacity);
    report.line("│ Температура жидкости на выходе из радиатора tжвых [C] │  %6.1f   │", balance.coolant_outlet);
    report.line("│ Средняя температура жидкости................ tжср [C] │  %6.1f   │", balance.coolant_mean);
    report.line("│ Температурный напор........................... $t [C] │  %6.1f   │", balance.temperature_head);
    // The sections that the heat asks for; the ones that the design really has are printed by
    // report_core as Fж and Fфр, for the reader to compare.
    report.line("│ Площадь поперечного сечения трубок радиатора Fжт [м²] │  %6.4f   │", balance.needed_section);
    report.line("│ Фронтальная площадь охлаждения............. Fфрт [м²] │  %6.3f   │", balance.needed_front);
    // The counterpart of K in the last row of report_transfer.
    report.line("│ Коэффициент теплопередачи..................... Kт [-] │  %6.2f   │", transfer.needed);
}

void report_core(Report& report, const Core& core) {
    // This pitch and the one along the front are already cut to one decimal. The pitch in depth
    // between them is not: 40 mm over 3 tubes prints as 13.3 but is stored as 13.333.
    report.line("│ Высота трубки элемента........................ h [мм] │  %6.1f   │", core.element_height);
    report.line("│ Размер элемента по глубине радиатора......... Sг [мм] │  %6.1f   │", core.depth_pitch);
    report.line("│ Размер элемента по фронту радиатора........ Sфр  [мм] │  %6.1f   │", core.front_pitch);
    report.line("│ Общее колличесвово трубок радиатора.......... iтр [-] │  %6.1f   │", core.tubes);
    // A number such as 3.6e-05 takes seven characters, so one space fewer follows it and the
    // border stays in line. Changing the format means changing the spaces too.
    report.line("│ Площадь живого сечения одной трубки......... fтр [м²] │  %3.1e  │", core.tube_section);
    report.line("│ Площадь поперечного сечения трубок радиатора. Fж [м²] │  %6.4f   │", core.flow_section);
    report.line("│ Площадь поверхности охлаждающих                       │           │");
    report.line("│ гофров или пластин........................... Fг [м²] │  %6.1f   │", core.fin_surface);
    report.line("│ Площадь наружной поверхности                          │           │");
    report.line("│ трубок радиатора........................... Fтрн [м²] │  %6.2f   │", core.tube_surface);
    // The sum of the two surfaces above, fins and bare tube outside; it may differ from the
    // printed figures in the last digit, as they are rounded separately.
    report.line("│ Площадь охлаждающей поверхности радиатора.. Fохл [м²] │  %6.1f   │", core.cooling_surface);
    report.line("│ Площадь внутренней пов. одной трубки...... Fтрвн [м²] │  %6.2f   │", core.inner_surface);
    report.line("│ Фронтальная площадь охлаждения.............. Fфр [м²] │  %6.3f   │", core.frontal_area);
    // Cooling surface over inner surface: 20 m² over 4 m² prints 5.0.
    report.line("│ Коэффициент оребрения радиатора.............. ∙ор [-] │  %6.1f   │", core.finning);
    report.line("│ Объем радиатора............................ Vрад [м³] │  %6.3f   │", core.volume);
    // Cut to a whole number in lay_out_core, so printing without decimals loses nothing.
    report.line("│ Коэффициент компактности...................... fi [-] │  %6.0f   │", core.compactness);
    report.line("│ Масса жидкости в охлажд. трубках радиатора... Мж [кг] │  %6.1f   │", core.coolant_mass);
    report.line("│ Суммарная масса решетки радиатора............ Мр [кг] │  %6.1f   │", core.mass);
}

// Besides the coefficients it shows the two hydraulic diameters they were divided by, and these
// belong to the coolant's flow and the air channel, hence three sources.
void report_transfer(Report& report, const HeatTransfer& transfer, const CoolantFlow& flow,
                     const ChannelFlow& channel) {
    report.line("│ Коэффициент теплопроводности охлаждающей              │           │");
    report.line("│ жидкости................................. @ж [Вт/м*К] │  %6.2f   │", transfer.coolant_conductivity);
    report.line("│ Коэффициент теплопроводности охлаждающего             │           │");
    report.line("│ воздуха.................................. @в [Вт/м*К] │  %6.2f   │", transfer.air_conductivity);
    report.line("│ Эквивалентный гидравлический диаметр трубки           │           │");
    report.line("│ радиатора................................... dэж [м²] │  %6.4f   │", flow.diameter);
    report.line("│ Эквивалентный диаметр воздушного канала               │           │");
    report.line("│ радиатора................................... dэв [м²] │  %6.4f   │", channel.diameter);
    report.line("│ Коэффициент теплоотдачи от охлаждающей жидкости       │           │");
    // Seven characters instead of six leave room for a coefficient in the tens of thousands, again
    // with one space fewer behind.
    report.line("│ к стенке трубки............................... ¤ж [-] │  %7.1f  │", transfer.coolant_side);
    report.line("│ Коэффициент теплоотдачи от поверхности к              │           │");
    report.line("│ воздуху....................................... ¤в [-] │  %6.1f   │", transfer.air_side);
    // The efficiency of the fin alone; the next row joins it with the assembly quality and the
    // finning. A fin at 0.90, perfect contact and a finning of 5 give 1 − 0.1 · 0.8 = 0.92.
    report.line("│ КПД ребра..................................... ▒р [-] │  %6.2f   │", transfer.fin_efficiency);
    report.line("│ Общий КПД поверхности охлаждения.............. ▒о [-] │  %6.2f   │", transfer.surface_efficiency);
    // Refers to the whole cooling surface, as Kт does, which is what makes the two comparable.
    report.line("│ Коэффициент теплопередачи...................... K [-] │  %6.2f   │", transfer.achieved);
}

// The channel supplies the drag and the Reynolds number, the duty the remaining figures of the
// fan.
void report_fan_results(Report& report, const ChannelFlow& channel, const FanDuty& duty) {
    report.line("│ ******************** Вентилятор ********************  │***********│");
    report.line("│ Частота вращения вентилятора.............. nв [1/мин] │  %6.1f   │", duty.speed);
    report.line("│ Окружная скорость лопасти вентилятора....... Uв [м/с] │  %6.1f   │", duty.tip_speed);
    report.line("│ Объемный расход воздуха, проходящего                  │           │");
    // The row above holds the beginning of a label that runs on into this helper's rows, so
    // nothing may be put between them.
    report_flows_and_pressures(report, duty);
    // Compares the fan's pressure with the resistance of its network; 0.00 means that the two
    // agree to the printed digits.
    report.line("│ Ошибка ((Hвв-Hвс)/Hвс*100)....................... [-] │  %6.2f   │",
                mismatch(duty.pressure, duty.network_resistance));
    report.line("│ Коэффициент аэродинамического сорпотив.рад..... ∙ [-] │  %6.1f   │", channel.drag);
    report.line("│ Кинематическая вязкость воздуха............. в [м/с²] │  %3.1e  │", duty.air_viscosity);
    report.line("│ Критерий Рельнольдца......................... Reв [-] │  %6.1f   │", channel.reynolds);
    report.line("│ Мощность вентилятора........................ Nв [кВт] │  %6.2f   │", duty.power);
    report.line("│ Доля мощности, затр. на привод вентилятора Nв/Nдв [-] │  %6.2f   │", duty.power_share);
}

// The flow describes the coolant's path and the duty the pump; their rows alternate so that
// related figures stand near each other.
void report_pump_results(Report& report, const CoolantFlow& flow, const PumpDuty& duty) {
    report.line("│ *********************** Насос **********************  │***********│");
    // Flows are small in m³/s, hence five decimals: 0.00200 delivered at a volumetric efficiency
    // of 0.8 makes the next row 0.00250.
    report.line("│ Производительность насоса.................. Vж [м³/с] │  %6.5f  │", flow.volume_flow);
    report.line("│ Расчетная объемная производительность..... Vжр [м³/с] │  %6.5f  │", duty.design_delivery);
    report.line("│ Скорость охлаждающей жидкости на входе                │           │");
    report.line("│ в насос..................................... Vo [м/с] │  %6.3f   │", duty.eye_velocity);
    // The product of the three efficiencies among the inputs: 0.9 · 0.85 · 0.8 prints as 0.61.
    report.line("│ Общий КПД насоса.............................. ▒н [-] │  %6.2f   │", duty.efficiency);
    report.line("│ Окружная скорость жидкости на входе в колесо..1 [м/с] │  %6.0f   │", duty.inlet.peripheral_speed);
    report.line("│ Окружная скорость жидкости на выходе из кол. U2 [м/с] │  %6.0f   │", duty.outlet.peripheral_speed);
    report_swirl_and_head(report, duty);
    report.line("│ Потери в сети жидкостного тракта............ Hжт [Па] │  %6.0f   │", flow.losses);
    // A head of 64000 Pa against losses of 50000 Pa prints 28.00; a head of 36000 Pa would print
    // the same.
    report.line("│ Ошибка ((Hжн-Hжт)/Hжт*100)....................... [-] │  %6.2f   │",
                mismatch(duty.head, flow.losses));
    report.line("│ Кинематическая вязкость жидкости............ ж [м/с²] │  %3.1e  │", flow.viscosity);
    report.line("│ Критерий Рейнольдца для охлаждающей жидкости. Reж [-] │  %7.1f  │", flow.reynolds);
    report.line("│ Общее сопротивление сети жидкостного тракта.... ∙ [-] │  %6.1f   │", flow.resistance);
    report.line("│ Частота вращения насоса................. nнас [1/мин] │  %6.1f   │", duty.speed);
    report.line("│ Мощность насоса............................. Nн [кВт] │  %6.2f   │", duty.power);
    // The share is stored in per cent: 0.5 kW of an engine's 100 kW prints 0.50.
    report.line("│ Доля мощности, затрачив. на привод насоса.. Nн/Nе [-] │  %6.2f   │", duty.power_share);
}

}  // namespace

void output_res(Report& report, const CoolingSystem& system) {
    // The names are bound by position, so they must follow the order of the members in
    // CoolingSystem, the same order in which cooling fills it.
    const auto& [engine, radiator, transfer, fan, pump] = system;
    report.open_table("│                Исходные данные жидкостной системы                 │", label_and_value);
    report_radiator_inputs(report, engine, radiator.task, radiator.design);
    report_fan_inputs(report, fan.design);
    report_pump_inputs(report, pump.design);
    report.close_table();
    report.blank_line();
    report.blank_line();

    // The second table may be opened only now that the first is closed; its helpers read the
    // finished structs and change none of them.
    report.open_table("│               Результаты расчета жидкостной системы               │", label_and_value);
    report_balance(report, radiator.balance, transfer);
    report_core(report, radiator.core);
    // Coolant figures come from the pump stage and air figures from the fan stage, the same flows
    // that heat_transfer was given.
    report_transfer(report, transfer, pump.flow, fan.channel);
    report_fan_results(report, fan.channel, fan.duty);
    report_pump_results(report, pump.flow, pump.duty);
    report.close_table();
}

}  // namespace enginecalc::systems
