// The coolant path and the pump in the project: the whole of coolpump, and a stage of cooling.
#pragma once

#include "calc/frame/run.hpp"
#include "calc/systems/coolant_path.hpp"
#include "calc/systems/coolant_pump.hpp"

namespace enginecalc::systems {

struct PumpStage {
    CoolantPath path;
    CoolantFlow flow;
    PumpDesign design;
    PumpDuty duty;
};

/// Takes the radiator as the project, or this run, has it; writes the pump's results.
PumpStage calculate_pump(Run& run, const RatedPoint& engine);

}  // namespace enginecalc::systems
