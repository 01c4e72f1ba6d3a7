/*
 * Weighs a rocker by splitting it into simple bodies and adding up their masses and their moments
 * of inertia about its axis. Each body is first turned from a volume into a mass at one radius.
 * Half the bush, an arm and the cylinder at the arm's end make up one side, and the two sides make
 * up the whole rocker.
 */
#include "calc/valve/valvedyn/rocker.hpp"

#include <cmath>

#include "calc/valve/drive.hpp"
#include "calc/valve/valvedyn/solids.hpp"

namespace enginecalc::valve {
namespace {

struct Body {
    double mass;     ///< g
    double inertia;  ///< about the rocker's axis, kg·m²

    Body operator+(const Body& other) const { return {mass + other.mass, inertia + other.inertia}; }
};

/// A volume as if it lay all at one radius.
Body lump(const Rocker& rocker, double volume, double radius) {
    const double mass = grams(volume, rocker.density);
    return {mass, point_inertia(mass, radius)};
}

/// The rib and both flanges, from the bush to the cylinder at the arm's end, which begins at the radius `reach`.
Body arm_beam(const Rocker& rocker, const ArmSections& sections, double reach) {
    const auto& [tip, root] = sections;
    const double bush_radius = rocker.bush_outer_diameter / 2;
    const double length = reach - bush_radius;
    // The flanges follow the taper of the arm, so they are longer than the rib: with a length of
    // 40 and heights of 12 at the tip and 30 at the root, slant is hypot(40, 9) = 41.
    const double slant = std::hypot(length, (tip.height() - root.height()) / 2);

    const double flanges =
        tapered_bar({tip.top_width, tip.top_height}, {root.top_width, root.top_height}, slant) +
        tapered_bar({tip.bottom_width, tip.bottom_height}, {root.bottom_width, root.bottom_height}, slant);
    // The flanges lie off the arm's centre line by half the mean section height, here (12 + 30) /
    // 4 = 10.5 mm.
    const double flange_radius = std::hypot(bush_radius + slant / 2, (tip.height() + root.height()) / 4);

    // The rib's side is a trapezium.
    const double rib = tapered_bar({tip.rib_width, tip.rib_height}, {root.rib_width, root.rib_height}, length);
    // The trapezium's centroid, measured from the bush: equal rib heights give length / 2, a rib
    // that vanishes at the tip gives length / 3.
    const double rib_centre =
        length * ratio_or_zero(2 * tip.rib_height + root.rib_height, 3 * (tip.rib_height + root.rib_height));
    return lump(rocker, flanges, flange_radius) + lump(rocker, rib, bush_radius + rib_centre);
}

}  // namespace

RockerMasses weigh_rocker(const Rocker& rocker) {
    const double bush_volume = tube(rocker.bush_outer_diameter, rocker.bush_inner_diameter, rocker.bush_length);
    // At this radius a point mass has the inertia of the tube: diameters of 30 and 20 mm give
    // sqrt(1300 / 8) = 12.7 mm.
    const double gyration_radius =
        std::sqrt((square(rocker.bush_outer_diameter) + square(rocker.bush_inner_diameter)) / 8);
    const Body half_bush = lump(rocker, bush_volume / 2, gyration_radius);
    const Body toe = lump(rocker, cylinder(2 * rocker.toe_radius, rocker.toe_width), rocker.valve_arm);
    const Body boss = lump(rocker, cylinder(rocker.boss_diameter, rocker.boss_height), rocker.tappet_arm);

    // The arm stops where the toe's cylinder begins, so no metal is counted twice.
    const Body valve_side = half_bush + arm_beam(rocker, rocker.valve_side, rocker.valve_arm - rocker.toe_radius) + toe;
    const Body tappet_side =
        half_bush + arm_beam(rocker, rocker.tappet_side, rocker.tappet_arm - rocker.boss_diameter / 2) + boss;
    const Body whole = valve_side + tappet_side;
    return {.bush_mass = 2 * half_bush.mass,
            .bush_inertia = 2 * half_bush.inertia,
            .toe_mass = toe.mass,
            .toe_inertia = toe.inertia,
            .tappet_side_mass = tappet_side.mass,
            .tappet_side_inertia = tappet_side.inertia,
            .mass = whole.mass,
            .inertia = whole.inertia};
}

// The units are converted before multiplying: 100 g at 50 mm is 0.1 · 0.05² = 0.00025 kg·m².
double point_inertia(double mass, double radius) {
    return mass / 1000 * square(mm_to_m(radius));
}

}  // namespace enginecalc::valve
