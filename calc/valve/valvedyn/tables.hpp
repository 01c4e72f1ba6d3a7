/*
 * Declares the function that prints a valve train's inputs and results to a report.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/valve/valvedyn/valve_train.hpp"

namespace enginecalc::valve {

void report_valve_train(Report& report, const ValveTrain& in, const ValveTrainDynamics& out);

}  // namespace enginecalc::valve
