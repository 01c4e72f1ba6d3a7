/*
 * Reduces loads at different places along the shaft to one force and one moment at its middle, and
 * projects such resultants onto curves over a revolution.
 */
#include "calc/crank/balance/resultant.hpp"

namespace enginecalc::crank {

void Resultant::add(Phasor load, double arm) {
    force += load;
    // The arm is signed, so equal loads in front and behind cancel their moments. The moment's
    // phase is 90 degrees less than the load's, which `cancelling_pair` relies on.
    moment += mm_to_m(arm) * load.turned(-90);
}

bool is_significant(Phasor load) {
    return load.magnitude() >= 1;
}

bool is_significant(const Resultant& resultant) {
    return is_significant(resultant.force) || is_significant(resultant.moment);
}

double direction_of(Phasor load) {
    // A cosine part under 1 counts as 0: 0.5 with a sine part of 20 reads as 90 degrees, not 88.6.
    if (std::abs(load.cosine) < 1) return load.sine >= 1 ? 90 : load.sine <= -1 ? 270 : 0;
    // A direction within a degree below 0 is not taken round to 360, and rounding noise gets no sign.
    const double angle = std::round(degrees(std::atan2(load.sine, load.cosine)) * 1e6) / 1e6;
    return angle > -1 && angle < 0 ? angle : within_turn(angle);
}

Phasor as_printed(Phasor load) {
    return load.magnitude() * Phasor::at(direction_of(load));
}

Resultant as_printed(const Resultant& resultant) {
    return {as_printed(resultant.force), as_printed(resultant.moment)};
}

Phasor load_of(const Counterweight& weight, const Crankshaft& shaft) {
    return weight.force(shaft) * Phasor::at(weight.angle);
}

Resultant resultant_of(const ExternalWeights& external, const Crankshaft& shaft) {
    Resultant sum;
    sum.add(load_of(external.front, shaft), shaft.length() / 2 + external.front.distance);
    sum.add(load_of(external.rear, shaft), -(shaft.length() / 2 + external.rear.distance));
    return sum;
}

void LoadCurves::add(const Resultant& resultant, double turns) {
    for (int angle = 0; angle < std::ssize(force); ++angle) {
        // At 2 turns, 90 degrees of crankshaft make 180, so 1000 N at phase 0 adds -1 kN there.
        const Phasor turn = Phasor::at(turns * angle);
        force[angle] += n_to_kn(resultant.force.turned(turn).cosine);
        moment[angle] += resultant.moment.turned(turn).cosine;
    }
}

}  // namespace enginecalc::crank
