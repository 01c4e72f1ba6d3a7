/*
 * Declares the tables of the running torques; the span must be non-empty and in shaft order from
 * crank 1.
 */
#pragma once

#include "calc/crank/runtorque/torque.hpp"
#include "calc/frame/report.hpp"

namespace enginecalc::crank {

void report_torque_inputs(Report& report, Layout layout, double stroke, double bore);
void report_torques(Report& report, double speed, std::span<const CrankTorques> torques);
void report_no_torques(Report& report);

}  // namespace enginecalc::crank
