/*
 * Declares the one call that prints a finished piston strength calculation, inputs and results, to
 * a report.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/pistonstrength/crown.hpp"

namespace enginecalc::strength {

void report_piston_strength(Report& report, const PistonDuty& in, const OperatingPoints& forces,
                            const CrownStresses& crown, const PistonBodyStresses& body);

}  // namespace enginecalc::strength
