#pragma once

namespace enginecalc::systems {

/// The engine at its rated regime, as the drives of fan and pump see it.
struct RatedPoint {
    double speed;  ///< n, 1/min
    double power;  ///< Ne, kW
};

}  // namespace enginecalc::systems
