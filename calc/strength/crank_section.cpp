#include "calc/strength/crank_section.hpp"

#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::strength {
namespace {

/// In N, of a mass in kg at a radius in mm.
double centrifugal_force(const CrankSection& crank, double mass, double radius) {
    return mass * mm_to_m(radius) * square(angular_speed(crank.rated_speed));
}

CrankVector direction(double angle_in_degrees) {
    return {std::cos(radians(angle_in_degrees)), std::sin(radians(angle_in_degrees))};
}

/// A force given in axes whose radial one points along `axis`.
CrankVector turned(CrankVector force, CrankVector axis) {
    return {force.radial * axis.radial - force.tangential * axis.tangential,
            force.radial * axis.tangential + force.tangential * axis.radial};
}

/// Shares forces between two supports by the law of the lever.
struct Supports {
    double span;
    std::array<CrankVector, 2> loads{};

    /// `distance` is from the support of `side`.
    void add(CrankVector force, int side, double distance) {
        const auto add_share = [&](CrankVector& load, double share) {
            load.radial += share * force.radial;
            load.tangential += share * force.tangential;
        };
        add_share(loads[side], 1 - distance / span);
        add_share(loads[1 - side], distance / span);
    }
};

}  // namespace

SideForces centrifugal_forces(const CrankSection& crank, const CrankSide& side) {
    const double counterweight = centrifugal_force(crank, side.weight_mass, side.weight_radius);
    return {centrifugal_force(crank, side.web_mass, crank.radius()),
            turned({counterweight, 0}, direction(side.weight_angle))};
}

Reactions main_journal_reactions(const CrankSection& crank) {
    // In a V engine the second half of the pin and the second web are turned by γ.
    const int banks = crank.engine.banks;
    const std::array axes{direction(0), direction(banks == 2 ? crank.split_angle : 0)};
    const double pin_force_per_bank = centrifugal_force(crank, crank.pin_mass, crank.radius()) / banks;

    Supports steady{crank.length()};
    for (int side : {0, 1}) {
        const SideForces forces = centrifugal_forces(crank, crank.sides[side]);
        steady.add(turned({forces.web, 0}, axes[side]), side, crank.sides[side].web_position);
        steady.add(forces.counterweight, side, crank.sides[side].weight_position);
    }

    Reactions reactions;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        Supports supports = steady;
        for (int bank = 0; bank < banks; ++bank) {
            const ForceCycle& rod = crank.cylinders[bank];
            const CrankVector on_pin{pin_force_per_bank - kn_to_n(rod.radial[angle]), kn_to_n(rod.tangential[angle])};
            supports.add(turned(on_pin, axes[bank]), bank, crank.rod_position());
        }
        for (int side : {0, 1}) {
            reactions[side].radial[angle] = supports.loads[side].radial;
            reactions[side].tangential[angle] = supports.loads[side].tangential;
        }
    }
    return reactions;
}

}  // namespace enginecalc::strength
