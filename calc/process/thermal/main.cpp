#include <utility>

#include "calc/frame/calculation.hpp"
#include "calc/process/cylinders.hpp"
#include "calc/process/thermal/bindings.hpp"
#include "calc/process/thermal/study.hpp"
#include "calc/process/thermal/tables.hpp"

namespace enginecalc::process {
namespace {

/// Stores the pressure curves of cylinders `first` to `last`, which work as `cycle` says; a cycle handed over gives up
/// its states first. Out of line, so that its curves take no room on the stack while the tables are printed.
template <class GivenCycle>
[[gnu::noinline]] void write_pressures(Run& run, GivenCycle&& cycle, const std::vector<double>& firing_angles,
                                       int first, int last) {
    const Curve pressure = std::forward<GivenCycle>(cycle).pressure_curve();
    for (int cylinder = first; cylinder <= last; ++cylinder) {
        run.write_array(pressure_id(run.regime(), cylinder), delayed(pressure, firing_angles[cylinder - 1]));
    }
}

void thermal(Run& run) {
    const ThermalInput engine = read_thermal_input(run);
    const std::vector<double> firing_angles = read_firing_angles(run, engine.cylinders);
    const Study study = read_study(run, engine);

    bool is_logging = study.is_logged;
    const auto present = [&](int variant, const ThermalInput& in, const WorkingProcess& out) {
        report_working_process(run.report(), variant, in, out);
        is_logging = is_logging && log_variant(run, study, in, out.performance.indicated_pressure);
    };

    // Each variant prints the same tables, a little under 10 KB.
    constexpr std::size_t variant_table_bytes = 10 * 1024;
    run.report().reserve(variant_table_bytes * (study.is_on() ? 1 + engine.cylinders : 1));

    // The stored figures are those of the whole engine, whatever a study does to single cylinders.
    WorkingProcess base = calculate_working_process(engine);
    present(base_variant, engine, base);
    write_working_process(run, base);

    write_crank_angles(run);
    if (!study.is_on()) return write_pressures(run, std::move(base.cycle), firing_angles, 1, engine.cylinders);
    for (int cylinder = 1; cylinder <= engine.cylinders; ++cylinder) {
        if (study.keeps(engine, cylinder)) {
            // A cylinder that the study leaves as it is works as the engine does.
            present(cylinder, engine, base);
            write_pressures(run, base.cycle, firing_angles, cylinder, cylinder);
        } else {
            const ThermalInput in = study.variant(engine, cylinder);
            WorkingProcess out = calculate_working_process(in);
            present(cylinder, in, out);
            write_pressures(run, std::move(out.cycle), firing_angles, cylinder, cylinder);
        }
    }
}

}  // namespace
}  // namespace enginecalc::process

int main(int argc, char** argv) {
    return enginecalc::run_calculation("thermal", enginecalc::process::thermal, argc, argv);
}
