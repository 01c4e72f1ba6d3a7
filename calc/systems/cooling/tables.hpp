/*
 * Groups the inputs and the stage results of a whole cooling calculation into one value, which
 * `output_res` takes read-only beside the report.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/cooling/heat_transfer.hpp"
#include "calc/systems/fan_stage.hpp"
#include "calc/systems/pump_stage.hpp"

namespace enginecalc::systems {

struct CoolingSystem {
    RatedPoint engine;
    Radiator radiator;
    HeatTransfer transfer;
    FanStage fan;
    PumpStage pump;
};

void output_res(Report& report, const CoolingSystem& system);

}  // namespace enginecalc::systems
