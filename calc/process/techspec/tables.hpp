/*
 * Declares the report of the initial sizing, printed from requirements and results.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/process/techspec/sizing.hpp"

namespace enginecalc::process {

void report_sizing(Report& report, const Requirements& in, const EngineSize& out);

}  // namespace enginecalc::process
