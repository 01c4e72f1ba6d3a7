#pragma once

#include "calc/frame/report.hpp"
#include "calc/process/indicator/diagram.hpp"

namespace enginecalc::process {

/// `curves` holds the pressure of each cylinder, MPa.
void report_indicator_diagram(Report& report, const DiagramInput& in, double indicated_pressure,
                              std::span<const Curve> curves);

}  // namespace enginecalc::process
