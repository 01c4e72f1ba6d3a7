// The runs of rows that the table of cooling has in common with those of coolpump and coolair.
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/coolant_pump.hpp"
#include "calc/systems/fan.hpp"

namespace enginecalc::systems {

void report_blade_sizes(Report& report, const PumpDesign& pump);
void report_efficiencies_and_eye(Report& report, const PumpDesign& pump);
void report_swirl_and_head(Report& report, const PumpDuty& duty);
void report_flows_and_pressures(Report& report, const FanDuty& duty);

}  // namespace enginecalc::systems
