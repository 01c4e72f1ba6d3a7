/*
 * Declares the report that prints the spring inputs, then the results.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/valve/valvespring/springs.hpp"

namespace enginecalc::valve {

void report_valve_springs(Report& report, const SpringDuty& in, const ValveSprings& out);

}  // namespace enginecalc::valve
