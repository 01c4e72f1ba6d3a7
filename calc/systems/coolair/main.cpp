/*
 * Reads the engine's rated point, has calculate_fan work out the fan for it and prints the air
 * path; coolair itself stores no results.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/coolair/tables.hpp"
#include "calc/systems/rated_point_inputs.hpp"

namespace enginecalc::systems {
namespace {

void coolair(Run& run) {
    const RatedPoint engine = run.read(rated_point_inputs);
    report_air_path(run.report(), engine, calculate_fan(run, engine));
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("coolair", enginecalc::systems::coolair, argc, argv);
}
