/*
 * Runs the connecting rod mass calculation as a program. main hands rodmass to the framework,
 * which calls it with a Run; rodmass reads the drawing through one binding table, checks it,
 * computes the masses, writes them through the other table and prints the report. The two tables
 * are the only link between stored keys and struct members.
 */
#include "calc/frame/calculation.hpp"
#include "calc/strength/rodmass/tables.hpp"

namespace enginecalc::strength {
namespace {

// Ties each key to a member of RodDrawing, with a range where one is given: the pin type must be 0
// or 1. The two outer diameters carry no range here because their limits depend on other inputs.
// DH0042 is an input although its number falls among the results.
constexpr Binding<RodDrawing> inputs[] = {
    {"DA0007", &RodDrawing::pin_type, whole(0, 1)},
    {"AB0016", &RodDrawing::bore},
    {"AB0026", &RodDrawing::stroke},
    {"DH0001", &RodDrawing::density, non_negative},
    {"DH0002", &RodDrawing::length, non_negative},
    {"DH0003", &RodDrawing::small_end_length, non_negative},
    {"DH0004", &RodDrawing::small_end_diameter},
    {"DH0005", &RodDrawing::bushing_wall, non_negative},
    {"DG0003", &RodDrawing::bushing_length, non_negative},
    {"DH0006", &RodDrawing::bushing_density, non_negative},
    {"DD0038", &RodDrawing::pin_diameter, non_negative},
    {"DH0007", &RodDrawing::small_boss_length, non_negative},
    {"DH0008", &RodDrawing::small_boss_width, non_negative},
    {"DH0009", &RodDrawing::small_boss_height, non_negative},
    {"DH0010", &RodDrawing::least_shank_depth, non_negative},
    {"DH0011", &RodDrawing::greatest_shank_depth, non_negative},
    {"DH0012", &RodDrawing::middle_shank_depth},
    {"DH0013", &RodDrawing::flange_thickness, non_negative},
    {"DH0014", &RodDrawing::flange_width, non_negative},
    {"DH0015", &RodDrawing::web_thickness, non_negative},
    {"DH0016", &RodDrawing::big_end_length, non_negative},
    {"DH0017", &RodDrawing::big_end_diameter},
    {"DH0018", &RodDrawing::shell_length, non_negative},
    {"DH0019", &RodDrawing::shell_wall, non_negative},
    {"HB0008", &RodDrawing::crankpin_diameter, non_negative},
    {"DH0020", &RodDrawing::bolt_boss_radius, non_negative},
    {"DH0021", &RodDrawing::bolt_boss_height},
    {"DH0022", &RodDrawing::bolt_diameter},
    {"DH0023", &RodDrawing::bolt_length, non_negative},
    {"DH0024", &RodDrawing::bolt_spacing},
    {"DH0025", &RodDrawing::big_boss_length, non_negative},
    {"DH0026", &RodDrawing::big_boss_height, non_negative},
    {"DH0027", &RodDrawing::big_boss_width, non_negative},
    {"DH0028", &RodDrawing::assumed_centre_ratio},
    {"DH0042", &RodDrawing::assumed_mass},
};

// Used in both directions, to load earlier results and to store new ones. Each field of RodMasses
// is bound once, so a new field needs a row here to be stored.
constexpr Binding<RodMasses> results[] = {
    {"DH0029", &RodMasses::small_end_bore},
    {"DH0030", &RodMasses::big_end_bore},
    {"DH0031", &RodMasses::centre_distance},
    {"DH0032", &RodMasses::centre_ratio},
    {"DH0033", &RodMasses::small_end},
    {"DH0034", &RodMasses::bushing},
    {"DH0035", &RodMasses::small_boss},
    {"DH0036", &RodMasses::shank},
    {"DH0037", &RodMasses::big_end},
    {"DH0038", &RodMasses::shell},
    {"DH0039", &RodMasses::bolt_bosses},
    {"DH0040", &RodMasses::big_boss},
    {"DH0041", &RodMasses::group},
    {"DH0043", &RodMasses::small_end_top},
    {"DH0044", &RodMasses::above_mid_section},
    {"DH0045", &RodMasses::cap},
    {"DH0046", &RodMasses::at_piston},
    {"DH0047", &RodMasses::assumed_at_piston},
    {"DH0048", &RodMasses::at_crank},
    {"DH0049", &RodMasses::assumed_at_crank},
};

void rodmass(Run& run) {
    const RodDrawing in = run.read(inputs);
    // Each outer diameter must exceed its bore, or no ring of metal is left to weigh. A 40 mm pin
    // with a 2.5 mm bushing wall gives a bore of 45, so the small end must be larger than 45 mm.
    require_member(inputs, in, &RodDrawing::small_end_diameter, above(in.small_end_bore()));
    require_member(inputs, in, &RodDrawing::big_end_diameter, above(in.big_end_bore()));

    // The earlier results supply the fallback centre of mass, so they have to be read before
    // run.write stores the new ones.
    const RodMasses out = rod_masses(in, run.read(results));
    run.write(results, out);
    report_rod_masses(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("rodmass", enginecalc::strength::rodmass, argc, argv);
}
