#pragma once

#include "calc/frame/report.hpp"
#include "calc/process/thermal/performance.hpp"

namespace enginecalc::process {

/// Stands for the engine as given, in place of a studied cylinder's number.
inline constexpr int base_variant = 0;

/// The eight tables of one variant.
void report_working_process(Report& report, int variant, const ThermalInput& in, const WorkingProcess& out);

}  // namespace enginecalc::process
