/*
 * Computes the torque that builds up along the crankshaft for each regime, stores it and prints
 * it. The engine data and the study switches are read once; then each regime goes from tangential
 * forces through running_torques to the stored curves and the report. A regime without forces gets
 * a box saying so and does not stop the others. run_calculation supplies the Run and commits it
 * after the last regime.
 */
#include "calc/crank/project.hpp"
#include "calc/crank/runtorque/tables.hpp"
#include "calc/frame/calculation.hpp"
#include "calc/frame/point_log.hpp"

namespace enginecalc::crank {
namespace {

float read_mechanical_efficiency(Run& run, int regime) {
    return run.read_value(thermal_id(regime, 73));
}

void write_torque(Run& run, std::string_view family, int regime, int crank, const Torque& torque) {
    run.write_array(journal_id(family, regime, crank), torque.curve);
    run.write_value(journal_id(family, regime, crank, JournalValue::maximum), torque.extremes.max);
    run.write_value(journal_id(family, regime, crank, JournalValue::minimum), torque.extremes.min);
    run.write_value(journal_id(family, regime, crank, JournalValue::mean), torque.mean);
}

void log_engine_torque(Run& run, const Torque& torque) {
    const LoggedValue point[] = {
        {"ISLM01", torque.extremes.max}, {"ISLM02", torque.extremes.min}, {"ISLM03", torque.non_uniformity()}};
    log_study_point(run, point);
}

void runtorque(Run& run) {
    const Layout layout = read_layout(run);
    const float stroke = run.read_value("AB0026", positive);
    report_torque_inputs(run.report(), layout, stroke, run.read_value("AB0016", positive));
    const Study study = read_study(run);

    for (int regime = 1; regime <= regime_count; ++regime) {
        // Cylinder 1's curve serves both as the test for a calculated regime and as the first of
        // the forces read below, so it is read once.
        const auto first_tangential = read_calculated_forces(run, regime);
        if (!first_tangential) {
            report_no_torques(run.report());
            continue;
        }
        const float speed = run.read_value(speed_id(regime), positive);
        const auto tangential = read_forces(run, "T00", regime, layout.cylinders, *first_tangential);
        // Half the stroke is the crank radius, so a stroke of 80 mm gives 40 mm. Forces in kN
        // times a radius in mm give N·m without a conversion factor.
        const auto torques = running_torques(layout, tangential, stroke / 2, read_mechanical_efficiency(run, regime));
        for (int crank = 1; crank <= layout.cranks(); ++crank) {
            write_torque(run, "MSS", regime, crank, torques[crank - 1].pin);
            // The journal of the last crank is the entry that engine_torque_id names, so the
            // engine's torque needs no separate write.
            write_torque(run, "MKS", regime, crank, torques[crank - 1].journal);
        }
        report_torques(run.report(), speed, torques);
        if (study.logs_points) log_engine_torque(run, torques.back().journal);
    }
}

}  // namespace
}  // namespace enginecalc::crank

int main(int argc, char** argv) {
    return enginecalc::run_calculation("runtorque", enginecalc::crank::runtorque, argc, argv);
}
