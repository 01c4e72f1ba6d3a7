/*
 * Moves the data of the thermal calculation between the project and its structs for the regime of
 * the run. Reading gathers engine, fuel and valve data, designs both valves from them and refuses
 * timings that the cycle could not work with. Writing goes the other way, through tables that pair
 * a numeric suffix with a struct member. Identifiers are built from the regime and a number, so
 * the same tables serve all regimes. Project values without a use here are still marked to be
 * kept.
 */
#include "calc/process/thermal/bindings.hpp"

#include <cmath>

#include "calc/frame/families.hpp"
#include "calc/process/cylinders.hpp"
#include "platform/text.hpp"

namespace enginecalc::process {
namespace {

// A vector and not a constant array, because these identifiers depend on the regime and are built
// at run time.
template <class Struct>
using Bindings = std::vector<Binding<Struct>>;

/// Valve timing, heat release and wall temperatures.
Identifier setting_id(int regime, int number) {
    // Regime 2 and number 7 give BAN207; the zero padding keeps the identifier at six characters.
    return numbered("BAN%d%02d", regime, number);
}

/// The rated regime shares its intake conditions with techspec.
Identifier condition_id(int regime, int suffix, Identifier when_rated) {
    // Other regimes count from 0 in the identifier: regime 3 with suffix 96 gives BA0296. The
    // suffix needs two digits to keep the length.
    return regime == rated_regime ? when_rated : numbered("BA0%d%d", regime - 1, suffix);
}

// The molar mass has no check in the table, since it is required for petrol only and is tested
// after reading.
constexpr Binding<Fuel> fuel_inputs[] = {
    {"AA0001", &Fuel::kind, fuel_kinds},        {"BA0001", &Fuel::carbon, between(0, 1)},
    {"BA0002", &Fuel::hydrogen, between(0, 1)}, {"BA0003", &Fuel::oxygen, between(0, 1)},
    {"AB0006", &Fuel::heating_value, positive}, {"BA0005", &Fuel::molar_mass},
};

constexpr Binding<ValveGear> gear_inputs[] = {
    {"EE0004", &ValveGear::mean_throat, positive},
    {"ED0098", &ValveGear::rocker_ratio, positive},
    {"ED0001", &ValveGear::seat_angle, from_until(0, 90)},
};

// The lag is stored right after the advance: a first number of 9 in regime 2 reads BAN209 and
// BAN210.
Bindings<ValveTiming> timing_inputs(int regime, int first_number) {
    return {{setting_id(regime, first_number), &ValveTiming::advance, within_a_stroke},
            {setting_id(regime, first_number + 1), &ValveTiming::lag, within_a_stroke}};
}

Bindings<ThermalInput> engine_inputs(int regime) {
    using In = ThermalInput;
    // Used twice below: the ambient temperature comes from it in every regime, the intake
    // temperature only in the rated one, where the two are therefore equal.
    constexpr Identifier rated_intake_temperature = "AB0010";
    return {
        {speed_id(regime), &In::speed, positive},
        {"AB0016", &In::bore, positive},
        {"AB0026", &In::stroke, positive},
        {"AB0008", &In::ambient_pressure, positive},
        {rated_intake_temperature, &In::ambient_temperature, positive},
        {condition_id(regime, 96, "AB0009"), &In::intake_pressure, positive},
        {condition_id(regime, 97, rated_intake_temperature), &In::intake_temperature, positive},
        {thermal_id(regime, 8), &In::charge_heating},
        {"AB0001", &In::compression_ratio, above(1)},
        {"AB0005", &In::strokes, four_strokes},
        {condition_id(regime, 98, "AB0013"), &In::excess_air, positive},
        {"AB0015", &In::cylinders, whole(1, most_cylinders)},
        {thermal_id(regime, 7), &In::exhaust_pressure, positive},
        {thermal_id(regime, 6), &In::residual_temperature, positive},
        {"AB0017", &In::loss_constant},
        {"AB0018", &In::loss_slope},
        {"BC0015", &In::rod_ratio, from_until(0, 1)},
        {setting_id(regime, 1), &In::burn_advance, within_a_stroke},
        {setting_id(regime, 0), &In::burn_duration, non_negative},
        {setting_id(regime, 2), &In::burn_rise, positive},
        {setting_id(regime, 3), &In::burn_decay, positive},
        {"AB0033", &In::chamber_ratio},
        {setting_id(regime, 4), &In::piston_temperature},
        {setting_id(regime, 5), &In::head_temperature},
        {setting_id(regime, 6), &In::liner_temperature},
        {"BA0018", &In::coolant_factor},
        {"BA0019", &In::coolant_exponent},
        {"BA0092", &In::oil_heat_share},
        {thermal_id(regime, 35), &In::inlet_temperature},
        {thermal_id(regime, 44), &In::compression_pressure},
        {thermal_id(regime, 45), &In::compression_temperature},
        {thermal_id(regime, 63), &In::outlet_temperature},
    };
}

/// The project holds these beside the inputs, though the cycle has no use for them: the sizing's estimates, and the
/// valve lift and cam radii, which are derived from the throat instead.
constexpr Identifier unused_inputs[] = {"AB0030", "AB0024", "AB0031", "AB0032", "AB0007", "AB0019", "AB0021", "AB0022",
                                        "AB0014", "ED0002", "EA0012", "EA0013", "EA0014", "EA0015", "EA0016", "EA0017"};

/// A result under its suffix, the same in every regime.
template <class Struct>
struct Result {
    int suffix;
    // A pointer to member lets one loop write any struct, provided the member is a double.
    double Struct::*member;
};

constexpr Result<Stoichiometry> stoichiometry_results[] = {
    {24, &Stoichiometry::air_amount},      {25, &Stoichiometry::air_mass},         {26, &Stoichiometry::fresh_mixture},
    {27, &Stoichiometry::carbon_monoxide}, {28, &Stoichiometry::carbon_dioxide},   {29, &Stoichiometry::hydrogen},
    {30, &Stoichiometry::water},           {31, &Stoichiometry::nitrogen},         {32, &Stoichiometry::oxygen},
    {33, &Stoichiometry::products},        {34, &Stoichiometry::molecular_change}, {51, &Stoichiometry::unburnt_heat},
};

constexpr Result<Cycle> cycle_results[] = {
    {36, &Cycle::intake_loss},      {37, &Cycle::intake_end_pressure},   {38, &Cycle::intake_end_temperature},
    {40, &Cycle::residual_gas},     {41, &Cycle::volumetric_efficiency}, {46, &Cycle::peak_pressure},
    {48, &Cycle::peak_temperature},
};

constexpr Result<Performance> performance_results[] = {
    {66, &Performance::indicated_pressure},
    {67, &Performance::effective_pressure},
    {68, &Performance::loss_pressure},
    {69, &Performance::effective_power},
    {70, &Performance::indicated_power},
    {71, &Performance::effective_efficiency},
    {72, &Performance::indicated_efficiency},
    {73, &Performance::mechanical_efficiency},
    {74, &Performance::indicated_consumption},
    {75, &Performance::effective_consumption},
    {76, &Performance::fuel_flow},
    {77, &Performance::air_flow},
    {78, &Performance::indicated_torque},
    {79, &Performance::effective_torque},
};

constexpr Result<HeatBalance> heat_results[] = {
    {80, &HeatBalance::fuel},    {81, &HeatBalance::work},    {82, &HeatBalance::coolant},
    {83, &HeatBalance::exhaust}, {84, &HeatBalance::unburnt}, {85, &HeatBalance::unaccounted},
    {93, &HeatBalance::oil},
};

// The same members as in heat_results under other suffixes, to be filled from the balance in
// percent. A member added to one table usually belongs in the other.
constexpr Result<HeatBalance> heat_share_results[] = {
    {86, &HeatBalance::fuel},    {87, &HeatBalance::work},    {88, &HeatBalance::coolant},
    {89, &HeatBalance::exhaust}, {90, &HeatBalance::unburnt}, {91, &HeatBalance::unaccounted},
    {94, &HeatBalance::oil},
};

// The suffix alone does not name a value; the regime of the run completes the identifier.
void write_results(Run& run, const auto& results, const auto& values) {
    for (const auto& [suffix, member] : results) run.write_value(thermal_id(run.regime(), suffix), values.*member);
}

// Takes the bindings the timing was read with, so that the refusal can name the identifier of the
// lag. An infinite or NaN flank_action counts as a cam whose arcs do not join.
void require_cam(const Valve& valve, const Bindings<ValveTiming>& bindings, const ValveTiming& timing) {
    if (valve.closes > valve.opens && std::isfinite(valve.flank_action)) return;
    refuse_member(bindings, timing, &ValveTiming::lag,
                  "фазы, при которых клапан открывается и дуги кулачка сопрягаются");
}

void require_burn_in_closed_cylinder(const ThermalInput& in, const Bindings<ThermalInput>& bindings) {
    // Burning may start at the very moment the intake closes, not before. With closing at 230 the
    // message allows an advance of at most 360 − 230 = 130.
    if (in.burn_start() < in.intake_valve.closes) {
        refuse_member(bindings, in, &ThermalInput::burn_advance,
                      "не более " + number_text(360 - in.intake_valve.closes) + " (сгорание после закрытия впуска)");
    }
    // The opening angle is cut to whole degrees first: opening at 484.7 and burning from 335 give
    // 149, so a duration of 149 is refused and 148 passes.
    const double longest = std::trunc(in.exhaust_valve.opens) - in.burn_start();
    if (in.burn_duration >= longest) {
        refuse_member(bindings, in, &ThermalInput::burn_duration,
                      "менее " + number_text(longest) + " (сгорание до открытия выпуска)");
    }
}

}  // namespace

// The order matters: the valves are designed from the gear and timings, and the burn check comes
// last because it compares against the angles of both valves.
ThermalInput read_thermal_input(Run& run) {
    const auto bindings = engine_inputs(run.regime());
    // Fills only the members listed in the bindings; fuel, timings and valves are assigned one by
    // one afterwards.
    ThermalInput in = run.read(bindings);
    in.fuel = run.read(fuel_inputs);
    if (in.fuel.is_petrol()) require(identifier_of(fuel_inputs, &Fuel::molar_mass), in.fuel.molar_mass, positive);

    const ValveGear gear = run.read(gear_inputs);
    // The bindings stay in named variables because require_cam needs them again after the read.
    const auto intake_bindings = timing_inputs(run.regime(), 7);
    const auto exhaust_bindings = timing_inputs(run.regime(), 9);
    in.intake_timing = run.read(intake_bindings);
    in.exhaust_timing = run.read(exhaust_bindings);
    in.intake_valve = design_intake_valve(gear, in.intake_timing);
    in.exhaust_valve = design_exhaust_valve(gear, in.exhaust_timing);
    require_cam(in.intake_valve, intake_bindings, in.intake_timing);
    require_cam(in.exhaust_valve, exhaust_bindings, in.exhaust_timing);
    require_burn_in_closed_cylinder(in, bindings);

    // These identifiers are marked without reading a value, so nothing in the returned input
    // depends on them.
    for (Identifier id : unused_inputs) run.keep(id);
    return in;
}

// Writes the results of the regime of the run, then keeps suffixes 35 to 65. That range includes
// inputs such as 35, 44, 45 and 63 as well as results already written, such as 36 and 51; it ends
// just before the performance results, which start at 66.
void write_working_process(Run& run, const WorkingProcess& process) {
    write_results(run, stoichiometry_results, process.stoichiometry);
    write_results(run, cycle_results, process.cycle);
    write_results(run, performance_results, process.performance);
    write_results(run, heat_results, process.heat);
    // in_percent gives a balance of the same shape, which lets the members of heat_share_results
    // apply to it unchanged.
    write_results(run, heat_share_results, process.heat.in_percent());
    // Among the results lie the designer's own estimates, which other calculations read.
    for (int suffix = 35; suffix <= 65; ++suffix) run.keep(thermal_id(run.regime(), suffix));
}

}  // namespace enginecalc::process
