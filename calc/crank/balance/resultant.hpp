// Forces along the crankshaft, reduced to its middle.
#pragma once

#include <algorithm>
#include <array>

#include "calc/crank/balance/crankshaft.hpp"
#include "calc/frame/phasor.hpp"

namespace enginecalc::crank {

struct Resultant {
    Phasor force;   ///< N
    Phasor moment;  ///< N·m

    /// Adds a force in N that acts `arm` mm in front of the middle of the shaft.
    void add(Phasor load, double arm);

    friend Resultant operator+(const Resultant& a, const Resultant& b) {
        return {a.force + b.force, a.moment + b.moment};
    }
};

/// Less than 1 N or 1 N·m counts as none.
bool is_significant(Phasor load);
bool is_significant(const Resultant& resultant);

/// Degrees, of a force in N or a moment in N·m; 0 where it is not significant.
double direction_of(Phasor load);

/// The load as its table prints it: its magnitude, at the direction that `direction_of` gives.
Phasor as_printed(Phasor load);
Resultant as_printed(const Resultant& resultant);

/// The counterweight's centrifugal force, N.
Phasor load_of(const Counterweight& weight, const Crankshaft& shaft);

/// Of the two external counterweights.
Resultant resultant_of(const ExternalWeights& external, const Crankshaft& shaft);

/// One value for each degree of a revolution; in double precision, because its terms are meant to cancel.
using TurnCurve = std::array<double, 360>;

struct LoadCurves {
    TurnCurve force{};   ///< kN
    TurnCurve moment{};  ///< N·m

    /// Adds the projection of a resultant that makes `turns` turns for one of the crankshaft.
    void add(const Resultant& resultant, double turns);
};

/// The swing of a curve.
struct Swing {
    double amplitude;  ///< half of the largest less the smallest value
    double max;
};

Swing swing_of(const auto& curve) {
    const auto [min, max] = std::ranges::minmax(curve);
    return {(max - min) / 2, max};
}

}  // namespace enginecalc::crank
