// The balancing of the whole crank train at the rated speed.
#pragma once

#include "calc/crank/balance/reciprocating.hpp"
#include "calc/crank/balance/rotating.hpp"

namespace enginecalc::crank {

/// What the designer asks for. A radius or a distance of 0 stands for the usual one.
struct BalanceDesign {
    CounterweightPlan counterweights;
    ExternalWeights external;
    BalancerShafts first_order;
    BalancerShafts second_order;
};

struct Balance {
    double counterweight_radius;  ///< mm
    ExternalWeights external;
    Harmonic first;
    Harmonic second;
    RotatingBalance rotating;
};

Balance balance_crank_train(const Crankshaft& shaft, BalanceDesign design);

}  // namespace enginecalc::crank
