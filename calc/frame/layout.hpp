// How the cylinders stand on the crankshaft.
#pragma once

#include <array>

#include "calc/frame/families.hpp"

namespace enginecalc {

/// The families of journal torques and loads hold this many cranks.
inline constexpr int most_cranks = 8;

/// Those of the counterweights hold this many webs, two to a crank.
inline constexpr int most_webs = 12;

/// One value for each cylinder, or for each crank.
using PerCylinder = std::array<float, most_cylinders>;
using PerWeb = std::array<float, most_webs>;

struct Layout {
    int banks;      ///< 1 in-line, 2 V
    int cylinders;  ///< i, a multiple of the banks

    constexpr bool is_vee() const { return banks == 2; }
    constexpr int cranks() const { return cylinders / banks; }
    /// The cylinder of the second bank that shares its crank with this one of the first.
    constexpr int partner_of(int cylinder) const { return cylinder + cranks(); }
    /// The crank that carries a cylinder, both counted from 0.
    constexpr int crank_of(int cylinder) const { return cylinder % cranks(); }
};

class Run;

inline constexpr Identifier cylinders_id = "AB0015";

/// Refuses an engine that is neither in-line nor a V of equal banks, or has more cranks than `crank_limit`.
Layout read_layout(Run& run, int crank_limit = most_cranks);

}  // namespace enginecalc
