#include "calc/strength/crank_section.hpp"

#include "calc/frame/units.hpp"

namespace enginecalc::strength {
namespace {

/// The shares of a force that the two supports take, by the law of the lever.
struct Lever {
    double near;  ///< of the support on the force's side
    double far;
};

/// Shares forces between two supports by the law of the lever.
struct Supports {
    double span;
    std::array<Phasor, 2> loads{};

    /// `distance` is from the support of `side`.
    Lever lever(double distance) const { return {1 - distance / span, distance / span}; }

    void add(Phasor force, int side, Lever shares) {
        loads[side] += shares.near * force;
        loads[1 - side] += shares.far * force;
    }
    void add(Phasor force, int side, double distance) { add(force, side, lever(distance)); }
};

}  // namespace

SideForces centrifugal_forces(const CrankSection& crank, const CrankSide& side) {
    const double omega = angular_speed(crank.rated_speed);
    return {.web = {centrifugal_force(side.web_mass, crank.radius(), omega), 0},
            .counterweight =
                centrifugal_force(side.weight_mass, side.weight_radius, omega) * Phasor::at(side.weight_angle)};
}

Reactions main_journal_reactions(const CrankSection& crank) {
    // In a V engine the second half of the pin and the second web are turned by γ.
    const int banks = crank.engine.banks;
    const std::array axes{Phasor::at(0), Phasor::at(banks == 2 ? crank.split_angle : 0)};
    const double pin_force_per_bank =
        centrifugal_force(crank.pin_mass, crank.radius(), angular_speed(crank.rated_speed)) / banks;

    Supports steady{crank.length()};
    for (int side : {0, 1}) {
        const SideForces forces = centrifugal_forces(crank, crank.sides[side]);
        steady.add(forces.web.turned(axes[side]), side, crank.sides[side].web_position);
        steady.add(forces.counterweight, side, crank.sides[side].weight_position);
    }

    // Every rod's force acts at the same distance from the journal on its side.
    const Lever to_rod = steady.lever(crank.rod_position());
    Reactions reactions;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        const auto on_pin = [&](int bank) {
            const ForceCycle& rod = crank.cylinders[bank];
            const Phasor force{pin_force_per_bank - kn_to_n(rod.radial[angle]), kn_to_n(rod.tangential[angle])};
            return force.turned(axes[bank]);
        };
        // The rod of a bank is on that bank's side of the pin. Named, not counted, the sides let the loads stay in
        // registers.
        Supports supports = steady;
        supports.add(on_pin(0), 0, to_rod);
        if (banks == 2) supports.add(on_pin(1), 1, to_rod);
        for (int side : {0, 1}) {
            reactions[side].radial[angle] = supports.loads[side].cosine;
            reactions[side].tangential[angle] = supports.loads[side].sine;
        }
    }
    return reactions;
}

}  // namespace enginecalc::strength
