/*
 * Declares the printing of the piston's drawing, geometry and masses as two report tables.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/pistonmass/piston.hpp"

namespace enginecalc::strength {

void report_piston_masses(Report& report, const PistonDrawing& in, const PistonGeometry& geometry,
                          const PistonMasses& masses);

}  // namespace enginecalc::strength
