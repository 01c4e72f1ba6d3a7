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

/// As `Extremes::include` without an angle, which these extremes do not keep, but free of branches.
void widen(Extremes& extremes, float value) {
    extremes.max = value > extremes.max ? value : extremes.max;
    extremes.min = value < extremes.min ? value : extremes.min;
}

}  // namespace

Kinematics kinematics_of(const Mechanism& mechanism, double firing_angle) {
    const Phasor lag = Phasor::at(-firing_angle);
    Kinematics kinematics;
    // Whole degrees a turn apart have the same unit vector, so the second turn would repeat the first to the bit.
    for (int angle = 0; angle < Kinematics::turn; ++angle) {
        kinematics.first_turn[angle] = position_at(mechanism, lag.turned(angle));
    }
    return kinematics;
}

CylinderForces cylinder_forces(const Mechanism& mechanism, const CylinderMasses& masses, const Kinematics& kinematics,
                               const Curve& pressure, double omega, ForceExtremes& extremes) {
    const double piston_area = circle_area(mechanism.bore);
    const double pin_acceleration = mm_to_m(mechanism.crank_radius()) * square(omega);
    const double big_end_force = pin_centrifugal_force(mechanism, masses.rod_at_crank, omega);

    CylinderForces forces;
    // Held apart from the curves, so that its running values can stay in registers.
    ForceExtremes running = extremes;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        const Position& position = kinematics[angle];
        const double acceleration = pin_acceleration * position.acceleration;
        const double gas = n_to_kn((pressure[angle] - mechanism.ambient_pressure) * piston_area);
        const double inertia = n_to_kn(-masses.reciprocating * acceleration);
        const double total = gas + inertia;
        forces.acceleration[angle] = acceleration;
        forces.gas[angle] = gas;
        forces.inertia[angle] = inertia;
        forces.total[angle] = total;
        forces.side[angle] = total * position.side;
        forces.rod[angle] = total * position.rod;
        forces.tangential[angle] = total * position.tangential;
        forces.radial[angle] = total * position.radial;
        forces.pin_radial[angle] = total * position.radial - big_end_force;
        widen(running.gas, forces.gas[angle]);
        widen(running.inertia, forces.inertia[angle]);
        widen(running.side, forces.side[angle]);
        widen(running.radial, forces.radial[angle]);
        widen(running.tangential, forces.tangential[angle]);
    }
    extremes = running;
    return forces;
}

double pin_centrifugal_force(const Mechanism& mechanism, double mass, double omega) {
    return n_to_kn(centrifugal_force(mass, mechanism.crank_radius(), omega));
}

}  // namespace enginecalc::crank
