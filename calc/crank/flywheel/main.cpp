/*
 * Sizes the flywheel from the rated regime's torque curve, then finds how the shaft's speed varies
 * in each regime that has a torque curve. The size is settled first, because its engine inertia
 * enters the integration for all regimes. Results go to the run's stored values and, row by row,
 * to one report box that stays open during the loop. In a study a stored size is reused, so that
 * the variants remain comparable.
 */
#include "calc/crank/flywheel/tables.hpp"
#include "calc/crank/project.hpp"
#include "calc/crank/shared_tables.hpp"
#include "calc/frame/calculation.hpp"
#include "calc/frame/point_log.hpp"
#include "platform/failure.hpp"

namespace enginecalc::crank {
namespace {

// The three entries marked `positive` are divisors in `size_flywheel`, the diameter by way of the
// radius; the share only multiplies.
constexpr Binding<FlywheelInput> inputs[] = {
    {"AB0004", &FlywheelInput::rated_speed, positive},
    {"DZ0545", &FlywheelInput::non_uniformity, positive},
    {"DA0156", &FlywheelInput::flywheel_share},
    {"DA0157", &FlywheelInput::diameter, positive},
};

// One table serves both reading and writing, so a size that is stored by one run can be taken up
// by the next.
constexpr Binding<FlywheelSize> results[] = {
    {"DA0158", &FlywheelSize::engine_inertia},
    {"DA0159", &FlywheelSize::flywheel_inertia},
    {"DA0160", &FlywheelSize::mass},
};

Curve read_rated_torque(Run& run, Layout layout) {
    const Identifier id = engine_torque_id(layout, rated_regime);
    if (const auto torque = read_calculated_curve(run, id)) return *torque;
    throw Failure("Нет крутящего момента номинального режима (" + id.utf8() +
                  "); сначала выполните расчет набегающих моментов");
}

/// A study compares its variants on one flywheel: the stored one, if there is any.
FlywheelSize choose_flywheel(Run& run, const FlywheelInput& in, const Curve& rated_torque, Study study) {
    const FlywheelSize stored = run.read(results);
    // An engine inertia of zero counts as nothing stored, which also keeps a zero divisor out of
    // `integrate_rotation`. Outside a study the size is calculated anew and overwrites the stored
    // one.
    if (study.active && stored.engine_inertia > 0) return stored;
    const FlywheelSize size = size_flywheel(in, rated_torque);
    run.write(results, size);
    return size;
}

// The regime's number becomes part of the identifiers: regime 2 writes its speed curve to OMEG20
// and the extremes to OMEG21 and OMEG22.
void write_rotation(Run& run, int regime, const Rotation& rotation, double rim) {
    // In the rated regime this place holds the required non-uniformity.
    if (regime != rated_regime) run.write_value(numbered("DZ0%d45", regime), rotation.non_uniformity);
    run.write_value(numbered("DZ0%d46", regime), rim);
    run.write_array(numbered("OMEG%d0", regime), rotation.omega);
    run.write_value(numbered("OMEG%d1", regime), rotation.extremes.max);
    run.write_value(numbered("OMEG%d2", regime), rotation.extremes.min);
}

void log_rotation(Run& run, const Rotation& rotation) {
    const LoggedValue point[] = {
        {"ISLO01", rotation.extremes.max}, {"ISLO02", rotation.extremes.min}, {"ISLO03", rotation.non_uniformity}};
    log_study_point(run, point);
}

void flywheel(Run& run) {
    check_cylinder_count(run);
    const Layout layout = read_layout(run);
    const FlywheelInput in = run.read(inputs);
    const Study study = read_study(run);
    // The rated torque is read before the choice is made, so a missing curve throws even where a
    // stored flywheel would do, and before anything is reported.
    const FlywheelSize size = choose_flywheel(run, in, read_rated_torque(run, layout), study);

    report_flywheel_inputs(run.report(), layout, in);
    open_rotation_box(run.report(), size);
    for (int regime = 1; regime <= regime_count; ++regime) {
        const auto torque = read_calculated_curve(run, engine_torque_id(layout, regime));
        // A regime that was not calculated is passed over without a row; the others still go
        // through.
        if (!torque) continue;
        const float speed = run.read_value(speed_id(regime), positive);
        const float mean_torque = run.read_value(engine_torque_id(layout, regime, JournalValue::mean));
        const Rotation rotation = integrate_rotation(*torque, mean_torque, speed, size.engine_inertia);
        write_rotation(run, regime, rotation, rim_speed(in, speed));
        report_rotation(run.report(), in, speed, rotation);
        // Logs one point for each regime calculated, not one for the whole run.
        if (study.logs_points) log_rotation(run, rotation);
    }
    close_box(run.report());
}

}  // namespace
}  // namespace enginecalc::crank

int main(int argc, char** argv) {
    return enginecalc::run_calculation("flywheel", enginecalc::crank::flywheel, argc, argv);
}
