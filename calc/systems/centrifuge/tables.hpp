/*
 * Declares the report that prints a centrifuge's inputs and its results.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/centrifuge/rotor.hpp"

namespace enginecalc::systems {

void report_centrifuge(Report& report, const CentrifugeInput& in, const Centrifuge& out);

}  // namespace enginecalc::systems
