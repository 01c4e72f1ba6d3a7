/*
 * Declares the report that prints the air path and its fan.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/fan_stage.hpp"

namespace enginecalc::systems {

void report_air_path(Report& report, const RatedPoint& engine, const FanStage& fan);

}  // namespace enginecalc::systems
