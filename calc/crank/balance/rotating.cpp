#include "calc/crank/balance/rotating.hpp"

namespace enginecalc::crank {
namespace {

using Weights = std::vector<Counterweight>;

/// A crank's mass lies midway between its two pins.
Phasor crank_load(const Crankshaft& shaft, int crank, double force) {
    return force * Phasor::at(shaft.crank_angles[crank] + shaft.pin_angle / 2);
}

Method feasible_method(Method wanted, const Crankshaft& shaft, const Resultant& cranks) {
    const bool is_flat_shaft = shaft.firing_step == 180 && shaft.cranks() % 2 == 0;
    if (wanted != Method::half_of_webs || is_flat_shaft) return wanted;
    const bool is_pure_couple = cranks.force.magnitude() <= 1 && cranks.moment.magnitude() > 1;
    return is_pure_couple ? Method::end_webs : Method::every_web;
}

void place_on_end_webs(Weights& weights, const Crankshaft& shaft, Phasor moment) {
    // Any mass, even a rounding residue, would make these webs count as carrying counterweights.
    const double couple = is_significant(moment) ? moment.magnitude() : 0;
    const double force = couple / mm_to_m(shaft.length() - 2 * shaft.web_distance);
    weights.front().mass = weights.back().mass = shaft.mass_for(force, weights.front().radius);
    weights.front().angle = within_turn(direction_of(moment) - 90);
    weights.back().angle = within_turn(direction_of(moment) + 90);
}

/// Makes a web's counterweight cancel a mass in kg at the pin of its crank.
void place_opposite_pin(Weights& weights, const Crankshaft& shaft, int web, double mass) {
    weights[web].mass = mass * shaft.crank_radius() / weights[web].radius;
    weights[web].angle = within_turn(shaft.crank_angles[web / 2] + 180);
}

/// `moment` is what the end webs have to cancel, `crank_mass` what the other methods have to on each crank.
Weights place_weights(const Crankshaft& shaft, const CounterweightPlan& plan, Method method, Phasor moment,
                      double crank_mass) {
    const int webs = 2 * shaft.cranks();
    if (method == Method::as_given) return plan.given;
    if (method == Method::none) return Weights(webs);

    Weights weights(webs,
                    {.radius = static_cast<float>(plan.radius), .distance = static_cast<float>(shaft.web_distance)});
    if (method == Method::end_webs) {
        place_on_end_webs(weights, shaft, moment);
    } else if (method == Method::half_of_webs) {
        // On the outer webs of each pair of opposed cranks.
        const double mass = crank_mass / 2 / (1 - shaft.web_distance / shaft.pitch);
        for (int web = 0; web < webs; web += 4) {
            place_opposite_pin(weights, shaft, web, mass);
            place_opposite_pin(weights, shaft, web + 3, mass);
        }
    } else if (method == Method::every_web) {
        for (int web = 0; web < webs; ++web) place_opposite_pin(weights, shaft, web, crank_mass / 2);
    }
    return weights;
}

/// The loads on one crank's webs, about the middle of that crank moved `arm` mm to the front.
Resultant web_loads(const Crankshaft& shaft, const Weights& weights, int crank, double arm) {
    const Counterweight& front = weights[2 * crank];
    const Counterweight& rear = weights[2 * crank + 1];
    Resultant sum;
    sum.add(load_of(front, shaft), arm + (shaft.pitch / 2 - front.distance));
    sum.add(load_of(rear, shaft), arm - (shaft.pitch / 2 - rear.distance));
    return sum;
}

Resultant remaining_load(const Crankshaft& shaft, const RotatingBalance& balance, const ExternalWeights& external,
                         const Resultant& first_order) {
    Resultant sum = balance.unbalanced;
    for (int crank = 0; crank < shaft.cranks(); ++crank) {
        sum = sum + web_loads(shaft, balance.weights, crank, shaft.arm_of(crank));
    }
    // Fitted external counterweights answer the reciprocating masses, and count only together with those.
    const Resultant outside = resultant_of(external, shaft) + first_order;
    const bool external_are_own = balance.method == Method::as_given && !external.fitted;
    if (external_are_own || is_significant(first_order.force)) sum.force += outside.force;
    if (external_are_own || is_significant(first_order.moment)) sum.moment += outside.moment;
    return sum;
}

/// Each crank is a beam on its two journals; the end journals also carry the external counterweights.
std::vector<Phasor> journal_reactions(const Crankshaft& shaft, const RotatingBalance& balance,
                                      const ExternalWeights& external) {
    std::vector<Phasor> reactions(shaft.cranks() + 1);
    reactions.front() = -load_of(external.front, shaft);
    reactions.back() = -load_of(external.rear, shaft);
    for (int crank = 0; crank < shaft.cranks(); ++crank) {
        const Resultant webs = web_loads(shaft, balance.weights, crank, 0);
        const Phasor half = 0.5 * (webs.force + crank_load(shaft, crank, balance.crank_force));
        const Phasor couple = 1 / mm_to_m(shaft.pitch) * webs.moment.turned(90);
        reactions[crank] += -(half + couple);
        reactions[crank + 1] += -(half - couple);
    }
    return reactions;
}

}  // namespace

Resultant sum_crank_forces(const Crankshaft& shaft, std::span<const double> forces) {
    Resultant sum;
    for (int crank = 0; crank < shaft.cranks(); ++crank) {
        sum.add(crank_load(shaft, crank, forces[crank]), shaft.arm_of(crank));
    }
    return sum;
}

RotatingBalance balance_rotating_masses(const Crankshaft& shaft, const CounterweightPlan& plan,
                                        const ExternalWeights& external, const Resultant& first_order) {
    RotatingBalance balance{.crank_force = shaft.force_at_pin(shaft.rotating_mass)};
    balance.unbalanced = sum_crank_forces(shaft, std::vector(shaft.cranks(), balance.crank_force));
    balance.method = feasible_method(plan.method, shaft, balance.unbalanced);

    // Without external counterweights the webs take on the first order as well.
    const Resultant taken_on = external.fitted ? Resultant{} : first_order;
    const double crank_mass = shaft.rotating_mass + (is_significant(taken_on) ? shaft.reciprocating_mass : 0);
    balance.weights =
        place_weights(shaft, plan, balance.method, balance.unbalanced.moment + taken_on.moment, crank_mass);

    // Otherwise their masses are only what an earlier run has left in the project.
    const ExternalWeights present = external.fitted || plan.method == Method::as_given ? external : ExternalWeights{};
    balance.remaining = remaining_load(shaft, balance, present, first_order);
    balance.reactions = journal_reactions(shaft, balance, present);
    return balance;
}

}  // namespace enginecalc::crank
