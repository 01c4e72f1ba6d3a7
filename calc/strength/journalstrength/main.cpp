#include "calc/frame/calculation.hpp"
#include "calc/strength/crank_binding.hpp"
#include "calc/strength/fatigue_inputs.hpp"
#include "calc/strength/journalstrength/tables.hpp"

namespace enginecalc::strength {
namespace {

constexpr Binding<JournalsInput> inputs[] = {
    {"HC0005", &JournalsInput::cavity_offset},
    {"HB0014", &JournalsInput::first_hole_angle},
    {"HB0015", &JournalsInput::second_hole_angle},
};

struct JournalIds {
    Identifier diameter;
    Identifier bore;
    StressRaiserIds in_torsion;
    StressRaiserIds in_bending;
};

constexpr JournalIds main_journal_ids{
    "HB0003", "HB0004", {"HP0010", "HP0011", "HP0012"}, {"HP0013", "HP0014", "HP0015"}};
constexpr JournalIds crankpin_ids{"HB0008", "HB0009", {"HP0016", "HP0017", "HP0018"}, {"HP0019", "HP0020", "HP0021"}};

Journal read_journal(Run& run, const JournalIds& ids, const Curve& torque) {
    const float diameter = run.read_value(ids.diameter, positive);
    return {diameter, run.read_value(ids.bore, from_until(0, diameter)), read_stress_raisers(run, ids.in_torsion),
            read_stress_raisers(run, ids.in_bending), torque};
}

void journalstrength(Run& run) {
    const CrankSection crank = read_crank_section(run);
    JournalsInput in = run.read(inputs);
    in.main = read_journal(run, main_journal_ids, read_journal_torque(run, crank.number));
    in.pin = read_journal(run, crankpin_ids, run.read_array(journal_id("MSS", rated_regime, crank.number)));
    in.steel = read_crank_steel(run);

    const Reactions reactions = main_journal_reactions(crank);
    const JournalStrength journal = check_main_journal(crank, reactions, in);
    const JournalStrength pin = check_crankpin(crank, reactions, in);

    write_reactions(run, reactions);
    run.write_array("HR0001", journal.torsion.stress);
    run.write_array("HR0002", journal.bending.stress);
    run.write_array("HR0003", pin.torsion.stress);
    run.write_array("HR0004", pin.bending.stress);
    report_journal_strength(run.report(), crank, in, journal, pin);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("journalstrength", enginecalc::strength::journalstrength, argc, argv);
}
