// The imbalance that comes from parts lighter or heavier than the drawing.
#pragma once

#include "calc/crank/balance/resultant.hpp"

namespace enginecalc::crank {

struct ManufacturingImbalance {
    Resultant rotating;
    Resultant first_order;
    Resultant second_order;
};

/// The actual masses mj and mr are in kg, one for each crank: the first bank's cylinder stands for both of a V.
ManufacturingImbalance manufacturing_imbalance(const Crankshaft& shaft, std::span<const float> reciprocating_masses,
                                               std::span<const float> rotating_masses);

}  // namespace enginecalc::crank
