/*
 * Declares the report of a coolant pump that is already calculated.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/pump_stage.hpp"

namespace enginecalc::systems {

void report_coolant_pump(Report& report, const RatedPoint& engine, const PumpStage& pump);

}  // namespace enginecalc::systems
