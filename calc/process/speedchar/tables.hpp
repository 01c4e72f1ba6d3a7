/*
 * Declares the report of a speed characteristic, printed from its inputs and results.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/process/speedchar/characteristic.hpp"

namespace enginecalc::process {

void report_speed_characteristic(Report& report, const RatedEngine& in, const SpeedCharacteristic& out);

}  // namespace enginecalc::process
