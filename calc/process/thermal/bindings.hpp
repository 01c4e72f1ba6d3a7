// Where the thermal calculation of the run's regime finds its inputs and leaves its results.
#pragma once

#include "calc/frame/run.hpp"
#include "calc/process/thermal/performance.hpp"

namespace enginecalc::process {

/// Refuses an engine whose cycle cannot be simulated.
ThermalInput read_thermal_input(Run& run);

void write_working_process(Run& run, const WorkingProcess& process);

}  // namespace enginecalc::process
