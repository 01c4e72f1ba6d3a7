/*
 * Runs the journalstrength calculation: reads the crank section and the journal data, finds the
 * reactions, checks both journals and reports them. The reactions feed both checks, and the stress
 * curves are written while the checks run, so the order of the two checks decides which result
 * each curve lands in.
 */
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

/// All but its torque.
void read_journal(Run& run, const JournalIds& ids, Journal& journal) {
    const float diameter = run.read_value(ids.diameter, positive);
    journal.diameter = diameter;
    // The diameter is read first because it bounds the bore; a bore as wide as the journal would
    // leave a zero section modulus, by which the stresses are divided.
    journal.bore = run.read_value(ids.bore, from_until(0, diameter));
    journal.in_torsion = read_stress_raisers(run, ids.in_torsion);
    journal.in_bending = read_stress_raisers(run, ids.in_bending);
}

/// Out of line, so that what it holds while reading leaves room for the checks.
[[gnu::noinline]] JournalsInput read_journals(Run& run, int crank) {
    // This fills only the three fields bound in the table; the journals and the steel follow
    // below.
    JournalsInput in = run.read(inputs);
    read_journal_torque(run, crank, in.main.torque);
    read_journal(run, main_journal_ids, in.main);
    run.read_into(journal_id("MSS", rated_regime, crank), in.pin.torque);
    read_journal(run, crankpin_ids, in.pin);
    in.steel = read_crank_steel(run);
    return in;
}

/// In torsion and in bending, of the main journal and then of the crankpin.
constexpr std::array<Identifier, 4> stress_results{"HR0001", "HR0002", "HR0003", "HR0004"};

void journalstrength(Run& run) {
    CrankSection crank = read_crank_section(run);
    const JournalsInput in = read_journals(run, crank.number);

    const Reactions reactions = main_journal_reactions(crank);
    // The rod forces may go only once the reactions have been computed from the crank.
    release_rod_forces(crank);
    write_reactions(run, reactions);
    auto stress_id = stress_results.begin();
    // Each call moves on to the next identifier: the main journal fills HR0001 and HR0002, the
    // crankpin HR0003 and HR0004. The four identifiers match two checks with two curves each; a
    // further curve would run past the end of the array.
    const TakeStress write_stress = [&](const Curve& stress) { run.write_array(*stress_id++, stress); };
    const JournalStrength journal = check_main_journal(crank, reactions, in, write_stress);
    const JournalStrength pin = check_crankpin(crank, reactions, in, write_stress);
    report_journal_strength(run.report(), crank, in, journal, pin);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("journalstrength", enginecalc::strength::journalstrength, argc, argv);
}
