/*
 * Adds up, for each degree of the cycle, the reaction to the torque and the moments that the
 * balancer shafts exert about the crankshaft axis. The harmonics must already be sized, since
 * their positions and shaft forces are read here as they stand.
 */
#include "calc/crank/balance/overturning.hpp"

namespace enginecalc::crank {
namespace {

double moment_of_shafts(const Harmonic& harmonic, int angle) {
    const BalancerShafts& shafts = harmonic.shafts;
    const ForcePair& pair = harmonic.shaft_forces;
    const auto moment_of = [&](double sense, double vertical) {
        // A pair sized against a moment has opposite phases and sums to zero here.
        const Phasor masses = pair.force * (Phasor::at(pair.front_phase) + Phasor::at(pair.rear_phase));
        // A sense of 0 gives a factor of 0, so an absent shaft adds nothing; the sign sets which
        // way the force turns.
        const Phasor force = std::abs(std::trunc(sense)) * masses.turned(harmonic.order * sense * (angle % 360));
        return mm_to_m(shafts.horizontal) * force.cosine + mm_to_m(vertical) * force.sine;
    };
    return moment_of(shafts.sense_1, shafts.vertical) + moment_of(shafts.sense_2, -shafts.vertical);
}

}  // namespace

bool rocks_engine(const BalancerShafts& shafts) {
    return shafts.wanted() && (shafts.count() == 1 || (shafts.count() == 2 && shafts.sense_1 == shafts.sense_2));
}

OverturningMoment overturning_moment(const Curve& torque, const Harmonic& first, const Harmonic& second) {
    OverturningMoment moment;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        moment.reaction[angle] = -torque[angle];
        moment.first_order[angle] = moment_of_shafts(first, angle);
        moment.second_order[angle] = moment_of_shafts(second, angle);
        moment.total[angle] = moment.reaction[angle] + moment.first_order[angle] + moment.second_order[angle];
    }
    return moment;
}

}  // namespace enginecalc::crank
