// The centrifugal forces of the cranks, the counterweights on their webs, and what both leave to the main journals.
#pragma once

#include "calc/crank/balance/resultant.hpp"

namespace enginecalc::crank {

/// Where the counterweights go. Any other number means none.
enum class Method { none = 0, end_webs = 1, half_of_webs = 2, every_web = 3, as_given = 4 };

struct CounterweightPlan {
    Method method;
    double radius;                     ///< of the centres of mass, unless given one by one, mm
    std::vector<Counterweight> given;  ///< for `Method::as_given`
};

struct RotatingBalance {
    double crank_force;                  ///< Kr, N
    Resultant unbalanced;                ///< of the cranks alone
    Method method;                       ///< the one used: not every shaft suits `half_of_webs`
    std::vector<Counterweight> weights;  ///< on the front and the rear web of each crank
    Resultant remaining;
    std::vector<Phasor> reactions;  ///< of each main journal, N
};

/// The resultant of a centrifugal force on each crank, N.
Resultant sum_crank_forces(const Crankshaft& shaft, std::span<const double> forces);

/// `first_order` is the part of the reciprocating masses' resultant that turns with the shaft.
RotatingBalance balance_rotating_masses(const Crankshaft& shaft, const CounterweightPlan& plan,
                                        const ExternalWeights& external, const Resultant& first_order);

}  // namespace enginecalc::crank
