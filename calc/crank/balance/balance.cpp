/*
 * Balances the crank train in steps that build on each other. The defaults go in first, then the
 * first order is balanced, and its result goes into the balancing of the rotating masses; the
 * second order needs neither.
 */
#include "calc/crank/balance/balance.hpp"

namespace enginecalc::crank {
namespace {

void fill_in_defaults(BalanceDesign& design, const Crankshaft& shaft) {
    if (design.counterweights.radius == 0) design.counterweights.radius = shaft.crank_radius();
    // Without outside weights their zeros stay as they are.
    if (!design.external.fitted) return;
    for (Counterweight* weight : {&design.external.front, &design.external.rear}) {
        if (weight->radius == 0) weight->radius = shaft.crank_radius();
        if (weight->distance == 0) weight->distance = shaft.web_distance;
    }
}

}  // namespace

Balance balance_crank_train(const Crankshaft& shaft, BalanceDesign design) {
    fill_in_defaults(design, shaft);
    const CounterweightPlan& plan = design.counterweights;
    ExternalWeights& external = design.external;
    // Both masses must be set; one alone does not count as given.
    const bool external_given = plan.method == Method::as_given && external.front.mass != 0 && external.rear.mass != 0;

    const Harmonic first = balance_first_order(shaft, design.first_order, external, external_given);
    return {.counterweight_radius = plan.radius,
            .external = external,
            .first = first,
            .second = balance_second_order(shaft, design.second_order),
            .rotating = balance_rotating_masses(shaft, plan, external, rotating_first_order(shaft, first))};
}

}  // namespace enginecalc::crank
