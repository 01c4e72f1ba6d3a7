/*
 * Sums the cylinders' inertia forces of one order into a resultant, sizes the masses that oppose
 * it, and traces the load over a revolution before and after balancing. External weights are
 * angled in a frame half the bank angle away from the one used for the harmonics. The order of
 * steps matters: defaults come before sizing, and sizing before the curves, which read the sized
 * masses.
 */
#include "calc/crank/balance/reciprocating.hpp"

namespace enginecalc::crank {
namespace {

Resultant significant_part(const Resultant& resultant) {
    const auto part = [](Phasor load) { return is_significant(load) ? load : Phasor{}; };
    return {part(resultant.force), part(resultant.moment)};
}

Resultant turned(const Resultant& resultant, double angle) {
    return {resultant.force.turned(angle), resultant.moment.turned(angle)};
}

/// The pair, each force `arm` mm from the middle, that cancels a share of the moment or, without one, of the force.
ForcePair cancelling_pair(const Resultant& unbalanced, double share, double arm) {
    // A significant moment takes precedence over a force. The front phase lies 90 degrees behind
    // it and the rear one 90 ahead, because `Resultant::add` turns a load by -90 and the rear arm
    // is negative. With 100 N·m at 90 degrees, share 1 and an arm of 200 mm, each force is 100 /
    // 0.4 = 250 N, at 0 and 180 degrees.
    if (is_significant(unbalanced.moment)) {
        const double direction = direction_of(unbalanced.moment);
        return {share * unbalanced.moment.magnitude() / (2 * mm_to_m(arm)), within_turn(direction - 90),
                within_turn(direction + 90)};
    }
    if (!is_significant(unbalanced.force)) return {};
    // Equal phases at equal arms add no moment, so the arm plays no part here.
    const double opposite = within_turn(direction_of(unbalanced.force) + 180);
    return {share * unbalanced.force.magnitude() / 2, opposite, opposite};
}

Harmonic unbalanced_harmonic(const Crankshaft& shaft, int order, double cylinder_force, const BalancerShafts& shafts) {
    const std::vector amplitudes(shaft.cranks(), bisector_share(shaft) * cylinder_force);
    return {order, cylinder_force, sum_inertia_forces(shaft, order, amplitudes), shafts};
}

void fill_in_defaults(BalancerShafts& shafts, const Crankshaft& shaft) {
    // Leaves at least one shaft, so that `size_shafts` can divide by the count.
    if (shafts.count() == 0) {
        shafts.sense_1 = -1;
        shafts.sense_2 = 1;
    }
    if (shafts.radius == 0) shafts.radius = shaft.crank_radius();
    if (shafts.span == 0) shafts.span = shaft.length();
    // Only when both are 0, so that a shaft straight above the crankshaft keeps its place.
    if (shafts.horizontal == 0 && shafts.vertical == 0) shafts.horizontal = shaft.stroke;
}

/// The shafts divide `share` of the resultant between them.
void size_shafts(Harmonic& harmonic, const Crankshaft& shaft, double share) {
    BalancerShafts& shafts = harmonic.shafts;
    fill_in_defaults(shafts, shaft);
    harmonic.shaft_forces = cancelling_pair(harmonic.unbalanced, share / shafts.count(), shafts.span / 2);
    // Centrifugal force grows with the square of speed, so shafts at twice the crankshaft speed
    // need a quarter of the mass.
    harmonic.shaft_mass = shaft.mass_for(harmonic.shaft_forces.force, shafts.radius) / square(harmonic.order);
}

void size_external(ExternalWeights& external, const Crankshaft& shaft, const Resultant& unbalanced, double share) {
    // Each weight has its own arm, so the pair is worked out anew for each, and only the phase for
    // its end is used.
    const auto size = [&](Counterweight& weight, double ForcePair::*phase) {
        const ForcePair pair = cancelling_pair(unbalanced, share, shaft.length() / 2 + weight.distance);
        weight.mass = shaft.mass_for(pair.force, weight.radius);
        weight.angle = within_turn(shaft.bank_angle / 2 + pair.*phase);
    };
    size(external.front, &ForcePair::front_phase);
    size(external.rear, &ForcePair::rear_phase);
}

/// `on_crankshaft` is what balancing masses on the crankshaft itself contribute.
void trace_curves(Harmonic& harmonic, const Resultant& on_crankshaft) {
    harmonic.unbalanced_curves.add(as_printed(significant_part(harmonic.unbalanced)), harmonic.order);
    harmonic.remaining_curves = harmonic.unbalanced_curves;
    const auto add_balancing = [&](const Resultant& resultant, double turns) {
        harmonic.balancing_curves.add(resultant, turns);
        harmonic.remaining_curves.add(resultant, turns);
    };

    const ForcePair& pair = harmonic.shaft_forces;
    for (float sense : {harmonic.shafts.sense_1, harmonic.shafts.sense_2}) {
        // 0 for an absent shaft, which then adds nothing; the sign of the sense has no effect on
        // these curves.
        const double rate = std::abs(std::trunc(sense));
        Resultant masses;
        masses.add(rate * pair.force * Phasor::at(pair.front_phase), harmonic.shafts.span / 2);
        masses.add(rate * pair.force * Phasor::at(pair.rear_phase), -harmonic.shafts.span / 2);
        add_balancing(masses, rate * harmonic.order);
    }
    add_balancing(on_crankshaft, 1);
}

}  // namespace

Resultant sum_inertia_forces(const Crankshaft& shaft, int order, std::span<const double> amplitudes) {
    Resultant sum;
    for (int crank = 0; crank < shaft.cranks(); ++crank) {
        const auto add_cylinder = [&](double phase, double offset) {
            // The phase is multiplied by the order: cranks at 0, 180, 180 and 0 cancel in the
            // first order, but in the second they fall on 0 or 360 and add up.
            sum.add(amplitudes[crank] * Phasor::at(order * phase), shaft.arm_of(crank) + offset);
        };
        const double angle = shaft.crank_angles[crank];
        add_cylinder(angle, shaft.bank_offset / 2);
        if (shaft.layout.is_vee()) add_cylinder(angle + shaft.pin_angle - shaft.bank_angle, -shaft.bank_offset / 2);
    }
    return sum;
}

double bisector_share(const Crankshaft& shaft) {
    return Phasor::at(shaft.bank_angle / 2).cosine;
}

Harmonic balance_first_order(const Crankshaft& shaft, const BalancerShafts& shafts, ExternalWeights& external,
                             bool external_given) {
    Harmonic first = unbalanced_harmonic(shaft, 1, shaft.force_at_pin(shaft.reciprocating_mass), shafts);
    if (shafts.wanted() && is_significant(first.unbalanced)) {
        const bool sizes_external = external.fitted && !external_given;
        if (!shaft.has_square_banks()) {
            // Weights given by the designer keep their masses, yet the shafts still take only half
            // when external weights are fitted.
            size_shafts(first, shaft, external.fitted ? 0.5 : 1);
            if (sizes_external) size_external(external, shaft, first.unbalanced, 0.5);
        } else if (sizes_external && shafts.method == 1) {
            size_external(external, shaft, first.unbalanced, 1);
        }
    }
    // Must follow the sizing, which may just have changed the masses in `external`.
    trace_curves(first, external.fitted ? turned(resultant_of(external, shaft), -shaft.bank_angle / 2) : Resultant{});
    return first;
}

Harmonic balance_second_order(const Crankshaft& shaft, const BalancerShafts& shafts) {
    const double cylinder_force = shaft.rod_ratio * shaft.force_at_pin(shaft.reciprocating_mass);
    Harmonic second = unbalanced_harmonic(shaft, 2, cylinder_force, shafts);
    // Runs even for an insignificant resultant: the defaults are filled in and the shaft forces
    // stay 0.
    if (shafts.wanted()) size_shafts(second, shaft, 1);
    trace_curves(second, {});
    return second;
}

Resultant rotating_first_order(const Crankshaft& shaft, const Harmonic& first) {
    if (!shaft.has_square_banks() || first.shafts.method != 1) return {};
    // Turns the load into the crankshaft's frame, the reverse of the turn in
    // `balance_first_order`.
    return turned(as_printed(significant_part(first.unbalanced)), shaft.bank_angle / 2);
}

}  // namespace enginecalc::crank
