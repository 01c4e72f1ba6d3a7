#include "calc/crank/dynamics/forces.hpp"

#include "calc/frame/phasor.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

/// The rod's angle β to the cylinder axis, from the first two terms of the series of cos β.
Phasor rod_direction(double rod_ratio, Phasor crank) {
    const double lean = rod_ratio * crank.sine;
    return {1 - square(lean) / 2, lean * std::sqrt(1 - square(lean) / 4)};
}

Position position_at(const Mechanism& mechanism, Phasor crank) {
    const double lambda = mechanism.rod_ratio;
    const double relative_offset = mechanism.offset / mechanism.crank_radius();
    const Phasor rod = rod_direction(lambda, crank);
    const Phasor rod_to_crank = crank.turned(rod);
    return {.acceleration = crank.cosine + lambda * (crank.turned(crank).cosine + relative_offset * crank.sine),
            .side = rod.sine / rod.cosine,
            .rod = 1 / rod.cosine,
            .tangential = rod_to_crank.sine / rod.cosine,
            .radial = rod_to_crank.cosine / rod.cosine};
}

}  // namespace

Kinematics kinematics_of(const Mechanism& mechanism, double firing_angle) {
    const Phasor lag = Phasor::at(-firing_angle);
    Kinematics kinematics;
    // Whole degrees a turn apart have the same unit vector, so the second turn would repeat the first to the bit.
    for (int angle = 0; angle < Kinematics::turn; ++angle) {
        const Position position = position_at(mechanism, lag.turned(angle));
        kinematics.acceleration[angle] = position.acceleration;
        kinematics.side[angle] = position.side;
        kinematics.rod[angle] = position.rod;
        kinematics.tangential[angle] = position.tangential;
        kinematics.radial[angle] = position.radial;
    }
    return kinematics;
}

void cylinder_forces(const Mechanism& mechanism, const CylinderMasses& masses, const Kinematics& kinematics,
                     const Curve& pressure, double omega, CylinderForces& __restrict forces) {
    const double piston_area = circle_area(mechanism.bore);
    const double pin_acceleration = mm_to_m(mechanism.crank_radius()) * square(omega);
    const double big_end_force = pin_centrifugal_force(mechanism, masses.rod_at_crank, omega);

    // A turn at a time, so that each row of the kinematics is read in order; `forces` is none of the inputs, which lets
    // the loop work on several degrees at once.
    for (int turn_start = 0; turn_start < cycle_degrees; turn_start += Kinematics::turn) {
        for (int at = 0; at < Kinematics::turn; ++at) {
            const int angle = turn_start + at;
            const double acceleration = pin_acceleration * kinematics.acceleration[at];
            const double gas = n_to_kn((pressure[angle] - mechanism.ambient_pressure) * piston_area);
            const double inertia = n_to_kn(-masses.reciprocating * acceleration);
            const double total = gas + inertia;
            forces.acceleration[angle] = acceleration;
            forces.gas[angle] = gas;
            forces.inertia[angle] = inertia;
            forces.total[angle] = total;
            forces.side[angle] = total * kinematics.side[at];
            forces.rod[angle] = total * kinematics.rod[at];
            forces.tangential[angle] = total * kinematics.tangential[at];
            forces.radial[angle] = total * kinematics.radial[at];
            forces.pin_radial[angle] = total * kinematics.radial[at] - big_end_force;
        }
    }
}

double pin_centrifugal_force(const Mechanism& mechanism, double mass, double omega) {
    return n_to_kn(centrifugal_force(mass, mechanism.crank_radius(), omega));
}

}  // namespace enginecalc::crank
