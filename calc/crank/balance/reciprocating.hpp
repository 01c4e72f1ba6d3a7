// The inertia forces of the reciprocating masses, and the shafts and external counterweights that cancel them.
// Forces are those in the plane that bisects the banks.
#pragma once

#include "calc/crank/balance/resultant.hpp"

namespace enginecalc::crank {

/// The resultant of the forces of one order. `amplitudes` holds, for each crank, that of either of its cylinders, N.
Resultant sum_inertia_forces(const Crankshaft& shaft, int order, std::span<const double> amplitudes);

/// The part of a cylinder's force that lies in the bisector plane.
double bisector_share(const Crankshaft& shaft);

/// Up to two shafts beside the crankshaft, geared to turn at the order's speed, with two masses on each.
struct BalancerShafts {
    float method;      ///< 0 none, 1 a balancing mechanism
    float radius;      ///< ρ of the masses, mm
    float span;        ///< l between the two masses of a shaft, mm
    float horizontal;  ///< a from the crankshaft axis, mm
    float vertical;    ///< h from the crankshaft axis, mm
    float sense_1;     ///< w1: 1 with the crankshaft, -1 against it, 0 no such shaft
    float sense_2;     ///< w2

    bool wanted() const { return method != 0; }
    int count() const { return (sense_1 != 0) + (sense_2 != 0); }
};

/// Two equal forces, one in front of the middle of the shaft and one behind.
struct ForcePair {
    double force = 0;        ///< each, N
    double front_phase = 0;  ///< degrees, with crank 1 at top dead centre
    double rear_phase = 0;
};

/// The balance of one order.
struct Harmonic {
    int order;
    double cylinder_force;  ///< amplitude, N
    Resultant unbalanced;
    BalancerShafts shafts;  ///< with their defaults filled in
    double shaft_mass = 0;  ///< m, each of them, kg
    ForcePair shaft_forces;

    LoadCurves unbalanced_curves;
    LoadCurves balancing_curves;
    LoadCurves remaining_curves;
};

/// Also sizes the external counterweights, where they are fitted and not `external_given` by the designer.
Harmonic balance_first_order(const Crankshaft& shaft, const BalancerShafts& shafts, ExternalWeights& external,
                             bool external_given);

Harmonic balance_second_order(const Crankshaft& shaft, const BalancerShafts& shafts);

/// The first-order resultant as the rotating load that it is between square banks, if it is to be balanced as one;
/// otherwise nothing.
Resultant rotating_first_order(const Crankshaft& shaft, const Harmonic& first);

}  // namespace enginecalc::crank
