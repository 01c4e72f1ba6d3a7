/*
 * Declares the call that prints the oil pump's inputs and results.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/oilpump/gear_pump.hpp"

namespace enginecalc::systems {

void report_oil_pump(Report& report, const OilPumpInput& in, const OilPump& out);

}  // namespace enginecalc::systems
