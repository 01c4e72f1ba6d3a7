// Judges a stress that is known for every degree of the cycle, on one or both sides of a crank.
#pragma once

#include <functional>

#include "calc/frame/curve.hpp"
#include "calc/strength/fatigue.hpp"

namespace enginecalc::strength {

struct CrankSteel {
    double ultimate_strength;  ///< σв, MPa
    Endurance bending;
    Endurance torsion;
};

struct StressCheck {
    StressCycle first_side;  ///< whose extremes the tables show
    StressCycle judged;      ///< of the side with the greater mean stress
    double safety;
};

/// Receives the stress of each check through the cycle, MPa, on the side judged, as soon as the check is made: so only
/// the curves of the check at hand need room.
using TakeStress = std::function<void(const Curve& stress)>;

/// In MPa, on each side.
using SideStresses = std::array<Curve, 2>;

/// `stress_at(side, angle)` gives MPa.
template <class Stress>
SideStresses on_both_sides(Stress stress_at) {
    SideStresses stresses;
    for (int side : {0, 1}) {
        for (int angle = 0; angle < cycle_degrees; ++angle) stresses[side][angle] = stress_at(side, angle);
    }
    return stresses;
}

StressCheck check_stress(const Curve& stress, const StressRaisers& section, const Endurance& material,
                         const TakeStress& take);

/// Judges the second side only if its mean stress is the greater in whole MPa.
StressCheck check_worse_side(const SideStresses& stresses, const StressRaisers& section, const Endurance& material,
                             const TakeStress& take);

}  // namespace enginecalc::strength
