/*
 * Declares how a rod-mass calculation's inputs and results are put into a report.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/rodmass/rod.hpp"

namespace enginecalc::strength {

void report_rod_masses(Report& report, const RodDrawing& in, const RodMasses& out);

}  // namespace enginecalc::strength
