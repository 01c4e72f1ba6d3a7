#pragma once

#include "calc/systems/cooling/core.hpp"
#include "calc/systems/cooling/heat_balance.hpp"

namespace enginecalc::systems {

/// What is known of the radiator before any flow through it is calculated.
struct Radiator {
    CoolingTask task;
    CoreDesign design;
    HeatBalance balance;
    Core core;
};

}  // namespace enginecalc::systems
