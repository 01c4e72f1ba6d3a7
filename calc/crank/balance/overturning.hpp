// The moment that rocks the engine about the crankshaft axis.
#pragma once

#include "calc/crank/balance/reciprocating.hpp"
#include "calc/frame/curve.hpp"

namespace enginecalc::crank {

/// N·m
struct OverturningMoment {
    Curve reaction;      ///< to the engine's torque
    Curve first_order;   ///< of the first-order balancer shafts
    Curve second_order;  ///< of the second-order ones
    Curve total;
};

/// A single shaft or two that turn the same way add a moment of their own; a counter-rotating pair does not.
bool rocks_engine(const BalancerShafts& shafts);

OverturningMoment overturning_moment(const Curve& torque, const Harmonic& first, const Harmonic& second);

}  // namespace enginecalc::crank
