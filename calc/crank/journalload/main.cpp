/*
 * Calculates the loads on the crank pins and main journals for each regime whose forces are
 * available, and the wear diagrams that follow from them. The shaft is read once and shared by all
 * regimes, while the speed and the rod forces are read for each. Every crank yields a pin load and
 * a main journal load, which pass through the same evaluation and differ there only in their set
 * of identifiers. The figures are gathered over all cranks and reported together at the end of the
 * regime.
 */
#include "calc/crank/journalload/tables.hpp"
#include "calc/crank/project.hpp"
#include "calc/frame/calculation.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

// In an in-line engine none of these three affects the loads: they enter through the second pin
// and the centrifugal load, which are counted for a V alone.
constexpr Binding<LoadedShaft> inputs[] = {
    {"AB0026", &LoadedShaft::stroke, positive},
    {"HA0010", &LoadedShaft::pin_angle},
    {"DA0129", &LoadedShaft::crank_mass},
};

/// The identifiers of a kind of journal.
struct JournalIds {
    // This and the next three are prefixes, which `journal_id` completes with the regime and the
    // crank.
    std::string_view resultant;
    std::string_view tangential;
    std::string_view radial;
    std::string_view wear;
    // A whole identifier, read as it stands, so one scale serves all cranks and regimes for this
    // kind of journal.
    Identifier wear_scale;
};

constexpr JournalIds pin_ids{"RSS", "RST", "RSK", "ISS", "RIZMSS"};
constexpr JournalIds main_journal_ids{"RKS", "RKT", "RKK", "IKS", "RIZMKS"};

std::vector<WebWeight> read_counterweights(Run& run, int cranks) {
    const auto masses = run.read_array<PerWeb>(counterweight_masses_id);
    const auto angles = run.read_array<PerWeb>(counterweight_angles_id);
    std::vector<WebWeight> weights;
    for (int web = 0; web < 2 * cranks; ++web) {
        // Webs count from 0 in the arrays but from 1 in the radius identifiers. The order matters:
        // `centrifugal_load` takes elements 2c and 2c + 1 for crank c, so crank 1 gets webs 2 and
        // 3.
        weights.push_back({masses[web], run.read_value(counterweight_radius_id(web + 1)), angles[web]});
    }
    return weights;
}

LoadedShaft read_shaft(Run& run) {
    check_cylinder_count(run);
    LoadedShaft shaft = run.read(inputs, {.layout = read_layout(run)});
    shaft.crank_angles = read_crank_angles(run, shaft.layout.cranks());
    // The vector stays empty for an in-line engine, whose centrifugal load is returned as zero
    // before any weight is indexed.
    if (shaft.layout.is_vee()) shaft.weights = read_counterweights(run, shaft.layout.cranks());
    return shaft;
}

// `crank` counts from 1 here, as in the identifiers. Stores the curves and figures of one journal
// and returns the figures of load and wear for the report.
JournalFigures evaluate_journal(Run& run, const JournalIds& ids, int regime, int crank, const PolarLoad& load) {
    const WearDiagram wear = wear_diagram(load.resultant, run.read_value(ids.wear_scale));
    const LoadFigures figures = figures_of(load.resultant);
    run.write_array(journal_id(ids.resultant, regime, crank), load.resultant);
    run.write_value(journal_id(ids.resultant, regime, crank, JournalValue::maximum), figures.max);
    run.write_value(journal_id(ids.resultant, regime, crank, JournalValue::minimum), figures.min);
    run.write_value(journal_id(ids.resultant, regime, crank, JournalValue::mean), figures.mean);
    run.write_value(journal_id(ids.resultant, regime, crank, JournalValue::loop_mean), figures.loop_mean);
    run.write_array(journal_id(ids.tangential, regime, crank), load.tangential);
    run.write_array(journal_id(ids.radial, regime, crank), load.radial);
    run.write_array(journal_id(ids.wear, regime, crank), wear);
    return {figures, figures_of(wear)};
}

/// `first_tangential` is cylinder 1's tangential force.
void calculate_regime(Run& run, const LoadedShaft& shaft, int regime, const Curve& first_tangential) {
    const double speed = run.read_value(speed_id(regime), positive);
    // The tangential curve of cylinder 1 is handed on because it was already read to find out
    // whether the regime has forces.
    const RodForces forces{read_forces(run, "T00", regime, shaft.layout.cylinders, first_tangential),
                           read_forces(run, "KS0", regime, shaft.layout.cylinders)};
    std::vector<CrankFigures> cranks;
    for (int crank = 0; crank < shaft.layout.cranks(); ++crank) {
        const PolarLoad on_pin = pin_load(shaft, forces, crank);
        // The speed goes to the main journal alone: the pin's radial forces already have the big
        // end's centrifugal force taken off. Cranks count from 0 for both loads, hence the `crank
        // + 1` in the calls below.
        const PolarLoad on_journal = main_journal_load(shaft, forces, crank, angular_speed(speed));
        cranks.push_back({evaluate_journal(run, pin_ids, regime, crank + 1, on_pin),
                          evaluate_journal(run, main_journal_ids, regime, crank + 1, on_journal)});
    }
    report_loads(run.report(), speed, cranks);
}

void journalload(Run& run) {
    const LoadedShaft shaft = read_shaft(run);
    report_load_inputs(run.report(), shaft, run.read_value("AB0016", positive));
    for (int regime = 1; regime <= regime_count; ++regime) {
        if (const auto first_tangential = read_calculated_forces(run, regime)) {
            calculate_regime(run, shaft, regime, *first_tangential);
        } else {
            // A regime without forces still gets its place in the report, and the loop goes on to
            // the next.
            report_no_loads(run.report(), regime);
        }
    }
}

}  // namespace
}  // namespace enginecalc::crank

int main(int argc, char** argv) {
    return enginecalc::run_calculation("journalload", enginecalc::crank::journalload, argc, argv);
}
