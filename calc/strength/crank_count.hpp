#pragma once

#include <array>

namespace enginecalc::strength {

/// Counterweights and webs are stored for this many cranks.
inline constexpr int most_cranks = 6;

/// One value for each web, two to a crank, from the nose on.
using PerWeb = std::array<float, 2 * most_cranks>;

struct CrankCount {
    int banks;      ///< 1 in line, 2 in a V engine
    int cylinders;  ///< i

    int cranks() const { return cylinders / banks; }
};

}  // namespace enginecalc::strength
