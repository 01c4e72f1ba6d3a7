/*
 * Declares the printing of the crankshaft's inputs and calculated masses as tables.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/crankmass/masses.hpp"

namespace enginecalc::strength {

void report_crankshaft_masses(Report& report, const CrankshaftDrawing& in, const CrankshaftMasses& out);

}  // namespace enginecalc::strength
