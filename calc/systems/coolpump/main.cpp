/*
 * Runs the coolant pump as a program of its own: `main` hands `coolpump` to the shared runner, and
 * it reads the rated point, calculates and reports.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/coolpump/tables.hpp"
#include "calc/systems/rated_point_inputs.hpp"

namespace enginecalc::systems {
namespace {

void coolpump(Run& run) {
    const RatedPoint engine = run.read(rated_point_inputs);
    report_coolant_pump(run.report(), engine, calculate_pump(run, engine));
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("coolpump", enginecalc::systems::coolpump, argc, argv);
}
