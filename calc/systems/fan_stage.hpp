// The air path and the fan in the project: the whole of coolair, and a stage of cooling.
#pragma once

#include "calc/frame/run.hpp"
#include "calc/systems/fan.hpp"

namespace enginecalc::systems {

inline constexpr Identifier core_type_id = "GAA000";

struct FanStage {
    AirPath path;
    ChannelFlow channel;
    FanDesign design;
    FanDuty duty;
};

/// Takes the radiator as the project, or this run, has it; writes the fan's results.
/// A core type that has no fits keeps the stored diameter, Reynolds number and drag of its channels.
FanStage calculate_fan(Run& run, const RatedPoint& engine);

}  // namespace enginecalc::systems
