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

void webstrength(Run& run) {
    const CrankSection crank = read_crank_section(run);
    WebsInput in = run.read(inputs);
    in.steel = read_crank_steel(run);
    in.steel_in_tension = read_crank_steel_in_tension(run);
    in.for_shear = read_stress_raisers(run, {"HP0022", "HP0023", "HP0024"});
    in.for_normal = read_stress_raisers(run, {"HP0025", "HP0026", "HP0027"});
    in.torques = {read_journal_torque(run, crank.number - 1), read_journal_torque(run, crank.number)};

    const Reactions reactions = main_journal_reactions(crank);
    const WebStrength out = check_webs(crank, reactions, in);

    write_reactions(run, reactions);
    run.write_array("HR0005", out.torsion.stress);
    run.write_array("HR0006", out.bending.stress);
    run.write_array("HR0007", out.tension.stress);
    run.write_array("HR0008", out.transverse_bending.stress);
    run.write_array("HR0009", out.normal.stress);
    report_web_strength(run.report(), crank, in, out);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("webstrength", enginecalc::strength::webstrength, argc, argv);
}
