/*
 * Reads the diagram's inputs for the regime of the run, draws one pressure curve, and delays a
 * copy of it for each cylinder by that cylinder's firing angle. The curves, the piston travel and
 * the mean pressure go into the `Run` as results, and the tables into its report. All of this
 * stays in memory until the run is committed, so a failure on the way leaves the stored results
 * unchanged.
 */
#include "calc/frame/calculation.hpp"
#include "calc/process/cylinders.hpp"
#include "calc/process/indicator/tables.hpp"

namespace enginecalc::process {
namespace {

// Pairs each identifier with a member and, where needed, a limit. Some limits guard the arithmetic
// of the diagram: a compression ratio above 1 and a positive stroke keep its divisors from zero,
// and the angle limits keep its indices within the cycle.
std::vector<Binding<DiagramInput>> inputs(int regime) {
    using In = DiagramInput;
    // With a regime digit of 3, suffix 7 gives "BC0307".
    const auto point_id = [&](int suffix) { return numbered("BC0%d%02d", regime_digit(regime), suffix); };
    constexpr Limit after_dead_centre = from_until(0, 180);
    return {
        {point_id(1), &In::release_advance, within_a_stroke},
        {point_id(2), &In::intake_settles, within_a_stroke},
        {point_id(3), &In::valve_advance},
        {point_id(4), &In::valve_lag},
        {point_id(5), &In::ignition_advance},
        {point_id(6), &In::burn_advance, within_a_stroke},
        {point_id(7), &In::peak_lag, after_dead_centre},
        {thermal_id(regime, 47), &In::peak_pressure},
        {"BC0014", &In::cylinder_offset},
        {"AB0026", &In::stroke, positive},
        {"AB0025", &In::displacement},
        {"AB0015", &In::cylinders, whole(1, most_cylinders)},
        {"AB0001", &In::compression_ratio, above(1)},
        {point_id(11), &In::compression_pressure, positive},
        {thermal_id(regime, 37), &In::intake_pressure, positive},
        {thermal_id(regime, 61), &In::polytrope_end_pressure},
        {point_id(16), &In::release_pressure},
        {thermal_id(regime, 7), &In::exhaust_pressure},
        {thermal_id(regime, 11), &In::compression_exponent},
        {thermal_id(regime, 14), &In::expansion_exponent},
        {"BC0015", &In::rod_ratio, from_until(0, 1)},
        {"AA0001", &In::fuel_kind, fuel_kinds},
        {point_id(8), &In::polytrope_lag, after_dead_centre},
        {"AB0008", &In::ambient_pressure},
        {point_id(19), &In::exhaust_settles, within_a_stroke},
        {"BA0015", &In::fullness},
        {thermal_id(regime, 66), &In::simulated_pressure},
        {speed_id(regime), &In::speed},
    };
}

// The array has a place for each possible cylinder, so it is read first and only the leading
// `cylinders` values are replaced; the others are written back as they were. Regime 2 gives
// "BC0033". `cylinders` must not exceed `most_cylinders`, as its binding requires, or the fill
// would run past the end.
void write_indicated_pressures(Run& run, int cylinders, double pressure) {
    const Identifier id = numbered("BC%04d", 31 + run.regime());
    auto pressures = run.read_array<std::array<float, most_cylinders>>(id);
    std::fill_n(pressures.begin(), cylinders, pressure);
    run.write_array(id, pressures);
}

void indicator(Run& run) {
    const DiagramInput in = run.read(inputs(run.regime()));
    const IndicatorDiagram diagram = draw_indicator_diagram(in);

    std::vector<Curve> curves;
    for (double firing_angle : read_firing_angles(run, in.cylinders))
        curves.push_back(delayed(diagram.pressure, firing_angle));

    // The project holds the bore and the study switches too, though the diagram does not depend on them.
    for (Identifier id : std::array<Identifier, 4>{"AB0016", "EPS001", "ALF001", numbered("PRO%d01", run.regime())}) {
        // Only the identifier is noted; no value is read or written.
        run.keep(id);
    }
    write_crank_angles(run);
    run.write_array("ARGO02", diagram.travel);
    // Cylinders are numbered from 1, in the order in which their firing angles were read.
    for (int cylinder = 1; const Curve& curve : curves) run.write_array(pressure_id(run.regime(), cylinder++), curve);
    write_indicated_pressures(run, in.cylinders, diagram.indicated_pressure);
    report_indicator_diagram(run.report(), in, diagram.indicated_pressure, curves);
}

}  // namespace
}  // namespace enginecalc::process

int main(int argc, char** argv) {
    return enginecalc::run_calculation("indicator", enginecalc::process::indicator, argc, argv);
}
