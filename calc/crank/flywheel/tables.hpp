#pragma once

#include "calc/crank/flywheel/rotation.hpp"
#include "calc/frame/layout.hpp"
#include "calc/frame/report.hpp"

namespace enginecalc::crank {

void report_flywheel_inputs(Report& report, Layout layout, const FlywheelInput& in);

/// Opens the table to which `report_rotation` adds the rows of each regime.
void open_rotation_box(Report& report, const FlywheelSize& size);
void report_rotation(Report& report, const FlywheelInput& in, double speed, const Rotation& rotation);

}  // namespace enginecalc::crank
