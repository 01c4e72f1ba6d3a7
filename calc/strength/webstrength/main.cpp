/*
 * Runs the strength check of one crank's webs: reads the section and the web data, finds the
 * journal reactions, writes them, and then checks and reports. The stress curves leave through a
 * callback during check_webs, while the report waits for the finished results.
 */
#include "calc/frame/calculation.hpp"
#include "calc/strength/crank_binding.hpp"
#include "calc/strength/fatigue_inputs.hpp"
#include "calc/strength/webstrength/tables.hpp"

namespace enginecalc::strength {
namespace {

constexpr Binding<WebsInput> inputs[] = {
    {"HA0009", &WebsInput::profile},
    {"HC0001", &WebsInput::width, positive},
    {"HC0004", &WebsInput::area, positive},
};

/// In the order of the checks.
constexpr std::array<Identifier, 5> stress_results{"HR0005", "HR0006", "HR0007", "HR0008", "HR0009"};

/// Out of line, so that what it holds while reading leaves room for the checks.
[[gnu::noinline]] WebsInput read_webs(Run& run, int crank) {
    WebsInput in = run.read(inputs);
    in.steel = read_crank_steel(run);
    in.steel_in_tension = read_crank_steel_in_tension(run);
    in.for_shear = read_stress_raisers(run, {"HP0022", "HP0023", "HP0024"});
    in.for_normal = read_stress_raisers(run, {"HP0025", "HP0026", "HP0027"});
    // Crank 3 takes the torques numbered 2 and 3, before and behind it.
    read_journal_torque(run, crank - 1, in.torques[0]);
    read_journal_torque(run, crank, in.torques[1]);
    return in;
}

void webstrength(Run& run) {
    CrankSection crank = read_crank_section(run);
    const WebsInput in = read_webs(run, crank.number);

    const Reactions reactions = main_journal_reactions(crank);
    // Must follow the reactions, which are computed from the crank while it still holds its rod
    // forces.
    release_rod_forces(crank);
    write_reactions(run, reactions);
    auto stress_id = stress_results.begin();
    // The iterator is held by reference and moves on with each call, so the checks must match
    // `stress_results` in number and order: torsion goes to HR0005, the sum to HR0009.
    const TakeStress write_stress = [&](const Curve& stress) { run.write_array(*stress_id++, stress); };
    const WebStrength out = check_webs(crank, reactions, in, write_stress);
    report_web_strength(run.report(), crank, in, out);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("webstrength", enginecalc::strength::webstrength, argc, argv);
}
