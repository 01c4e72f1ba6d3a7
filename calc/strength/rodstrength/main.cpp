/*
 * Runs the strength calculation of a connecting rod from stored inputs to stored results and a
 * report. Binding tables tie identifiers to struct members, so one table drives the reading of a
 * whole struct and, for results, the writing too. read_design gathers and cross-checks the inputs,
 * then rodstrength runs the four checks, handing each the results stored before. The bolts come
 * last because they need the force found for the cap.
 */
#include "calc/frame/calculation.hpp"
#include "calc/strength/fatigue_inputs.hpp"
#include "calc/strength/rodstrength/tables.hpp"

namespace enginecalc::strength {
namespace {

// A range such as `non_negative` lets zero through, which is why the checks guard their divisors.
// Members without a range may be negative here. The rod's mass and centre ratio enter no formula
// of the four checks; they go to the report.
constexpr Binding<RodDuty> duty_inputs[] = {
    {"AB0016", &RodDuty::bore, non_negative},
    {"AB0026", &RodDuty::stroke, non_negative},
    {"AB0004", &RodDuty::rated_speed, non_negative},
    {"BA0595", &RodDuty::idle_speed, non_negative},
    {"DA0001", &RodDuty::rod_ratio, non_negative},
    {"AB0008", &RodDuty::ambient_pressure, non_negative},
    {"BA0047", &RodDuty::peak_pressure, non_negative},
    {"DI0018", &RodDuty::peak_angle},
    {"BA0007", &RodDuty::residual_pressure, non_negative},
    {"DD0067", &RodDuty::piston_mass, non_negative},
    {"DH0041", &RodDuty::rod_mass},
    {"DH0032", &RodDuty::centre_ratio},
    {"DI0001", &RodDuty::elastic_modulus, non_negative},
    {"DI0002", &RodDuty::poisson_ratio},
    {"DI0003", &RodDuty::expansion},
    {"DI0005", &RodDuty::elastic_limit, non_negative},
};

// The upper limit of the embedding angle also bounds the walk round the wall in check_wall, which
// takes one section per degree: 120 degrees makes 121 sections. The cold interference and the
// warming have no range, so either sign reaches the fit.
constexpr Binding<SmallEnd> small_end_inputs[] = {
    {"DA0007", &SmallEnd::pin_type, whole(0, 1)},
    {"DD0038", &SmallEnd::pin_diameter, non_negative},
    {"DH0004", &SmallEnd::diameter, non_negative},
    {"DH0029", &SmallEnd::bore, non_negative},
    {"DH0003", &SmallEnd::length, non_negative},
    {"DI0010", &SmallEnd::embedding_angle, between(0, 180)},
    {"DH0043", &SmallEnd::top_mass, non_negative},
    {"DI0014", &SmallEnd::interference},
    {"DI0015", &SmallEnd::warming},
    {"DI0016", &SmallEnd::bushing_modulus, non_negative},
    {"DI0017", &SmallEnd::bushing_expansion},
};

// The bolt spacing has no range of its own, as its lower limit depends on the bore; read_design
// tests it once the struct is filled.
constexpr Binding<BigEnd> big_end_inputs[] = {
    {"DH0046", &BigEnd::reciprocating_mass, non_negative},
    {"DH0048", &BigEnd::rotating_mass, non_negative},
    {"DH0045", &BigEnd::cap_mass, non_negative},
    {"DH0016", &BigEnd::length, non_negative},
    {"HB0008", &BigEnd::crankpin_diameter, non_negative},
    {"DH0019", &BigEnd::shell_wall, non_negative},
    {"DH0024", &BigEnd::bolt_spacing},
};

// The stress raisers are not bound here: read_design adds them afterwards.
constexpr Binding<Shank> shank_inputs[] = {
    {"DH0044", &Shank::mass_above, non_negative},       {"DH0012", &Shank::depth, non_negative},
    {"DH0013", &Shank::flange_thickness, non_negative}, {"DH0014", &Shank::flange_width, non_negative},
    {"DH0015", &Shank::web_thickness, non_negative},
};

// A count of 0 is accepted and leads to a working load of 0 in check_bolts.
constexpr Binding<RodBolts> bolt_inputs[] = {
    {"DI0022", &RodBolts::preload_factor, non_negative},  {"DI0023", &RodBolts::count, non_negative},
    {"DH0022", &RodBolts::diameter, non_negative},        {"DI0024", &RodBolts::waist_diameter, non_negative},
    {"DI0025", &RodBolts::pitch, non_negative},           {"DI0026", &RodBolts::joint_compliance, non_negative},
    {"DI0027", &RodBolts::bolt_compliance, non_negative},
};

// Like the three result tables after it, this one serves twice: the previous results are read
// through it and the new ones written, so a skipped quantity goes back unchanged.
constexpr Binding<SmallEndStrength> small_end_results[] = {
    {"DI0037", &SmallEndStrength::section_force},
    {"DI0038", &SmallEndStrength::section_max},
    {"DI0039", &SmallEndStrength::section_min},
    {"DI0040", &SmallEndStrength::section_safety},
    {"DI0041", &SmallEndStrength::thermal_interference},
    {"DI0042", &SmallEndStrength::total_interference},
    {"DI0043", &SmallEndStrength::fit_pressure},
    {"DI0044", &SmallEndStrength::outer_from_fit},
    {"DI0045", &SmallEndStrength::inner_from_fit},
    {"DI0046", &SmallEndStrength::tensile_force},
    {"DI0047", &SmallEndStrength::pin_pressure},
    {"DI0048", &SmallEndStrength::outer_from_tension},
    {"DI0049", &SmallEndStrength::inner_from_tension},
    {"DI0050", &SmallEndStrength::compressive_force},
    {"DI0051", &SmallEndStrength::outer_from_compression},
    {"DI0052", &SmallEndStrength::inner_from_compression},
    {"DI0053", &SmallEndStrength::embedding_max},
    {"DI0054", &SmallEndStrength::embedding_min},
    {"DI0055", &SmallEndStrength::embedding_safety},
    {"DI0056", &SmallEndStrength::narrowing},
};

constexpr Binding<CapStrength> cap_results[] = {
    {"DI0057", &CapStrength::force},
    {"DI0058", &CapStrength::section_modulus},
    {"DI0059", &CapStrength::stress},
    {"DI0060", &CapStrength::narrowing},
};

constexpr Binding<ShankStrength> shank_results[] = {
    {"DI0061", &ShankStrength::compressive_force},
    {"DI0062", &ShankStrength::tensile_force},
    {"DI0063", &ShankStrength::buckling_y},
    {"DI0064", &ShankStrength::buckling_x},
    {"DI0065", &ShankStrength::max_y},
    {"DI0066", &ShankStrength::max_x},
    {"DI0067", &ShankStrength::min},
    {"DI0068", &ShankStrength::safety_y},
    {"DI0069", &ShankStrength::safety_x},
};

constexpr Binding<BoltStrength> bolt_results[] = {
    {"DI0070", &BoltStrength::load_factor},  {"DI0071", &BoltStrength::thread_max},
    {"DI0072", &BoltStrength::thread_min},   {"DI0073", &BoltStrength::waist_max},
    {"DI0074", &BoltStrength::waist_min},    {"DI0075", &BoltStrength::thread_safety},
    {"DI0076", &BoltStrength::waist_safety},
};

RodDesign read_design(Run& run) {
    // Braces fill the parts in the order of RodDesign's members, so the reads have to keep that
    // order.
    RodDesign in{run.read(duty_inputs), run.read(small_end_inputs), run.read(big_end_inputs), run.read(shank_inputs),
                 run.read(bolt_inputs)};
    // Tested before the bore, whose range ends at this diameter.
    require_member(small_end_inputs, in.small_end, &SmallEnd::diameter, at_least(in.small_end.pin_diameter));
    // Keeps pin, bore and outside in ascending order: a 28 mm pin in a 42 mm end needs a bore from
    // 28 to 42 mm. Without this a wall or bushing thickness could turn negative.
    require_member(small_end_inputs, in.small_end, &SmallEnd::bore,
                   between(in.small_end.pin_diameter, in.small_end.diameter));
    // Keeps the cap's thickness, half of the spacing less the bore, from going below zero.
    require_member(big_end_inputs, in.big_end, &BigEnd::bolt_spacing, at_least(in.big_end.bore()));

    constexpr ZeroDivisors zeros = ZeroDivisors::skipped;
    // Bending and tension share one yield limit, so the report can print it once, and check_wall
    // can combine the two materials without mixing yield limits.
    const Identifier yield_limit = "DI0004";
    in.duty.bending = read_endurance(run, {"DI0006", yield_limit, "DI0008"}, zeros);
    in.duty.tension = read_endurance(run, {"DI0007", yield_limit, "DI0009"}, zeros);
    in.small_end.raisers = read_stress_raisers(run, {"DI0011", "DI0012", "DI0013"}, zeros);
    in.shank.raisers = read_stress_raisers(run, {"DI0019", "DI0020", "DI0021"}, zeros);
    // The identifiers stand by role, with the yield limit second as in the two reads above, and
    // not in numerical order.
    in.bolts.material = read_endurance(run, {"DI0029", "DI0028", "DI0030"}, zeros);
    in.bolts.thread = read_stress_raisers(run, {"DI0031", "DI0032", "DI0033"}, zeros);
    in.bolts.waist = read_stress_raisers(run, {"DI0034", "DI0035", "DI0036"}, zeros);
    return in;
}

void rodstrength(Run& run) {
    const RodDesign in = read_design(run);
    RodStrength out;
    // The stored results are read as the `previous` values before anything is written.
    out.small_end = check_small_end(in.duty, in.small_end, run.read(small_end_results));
    out.cap = check_cap(in.duty, in.big_end, run.read(cap_results));
    // The sum of both bores, from which check_shank takes half to get the two radii: 30 + 60 = 90
    // mm shortens the rod by 45 mm.
    out.shank = check_shank(in.duty, in.shank, in.small_end.bore + in.big_end.bore(), run.read(shank_results));
    // Must follow check_cap, which sets this force.
    out.bolts = check_bolts(in.bolts, out.cap.force, run.read(bolt_results));

    // Writing starts only after the four checks have returned, so the stored results stay as they
    // were while any check is still reading them.
    run.write(small_end_results, out.small_end);
    run.write(cap_results, out.cap);
    run.write(shank_results, out.shank);
    run.write(bolt_results, out.bolts);
    report_rod_strength(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("rodstrength", enginecalc::strength::rodstrength, argc, argv);
}
