/*
 * Finds the masses of the parts that move with the valve from their dimensions. The valve, the
 * retainer and the cup are built up from cylinders, tubes and frustums, while a spring is weighed
 * by the length of its wire. The functions share no state and can be called in any order.
 */
#include "calc/valve/valvedyn/valve_group.hpp"

#include <cmath>

#include "calc/valve/valvedyn/solids.hpp"

namespace enginecalc::valve {
namespace {

/// The quarter circle from the stem to the head, taken as four frustums.
double fillet_volume(const PoppetValve& valve) {
    constexpr int slices = 4;
    const auto diameter = [&](int k) {
        // Multiplying by k before dividing keeps the fraction in floating point; k / slices alone
        // would be an integer 0. A stem of 8 mm with a fillet of 10 mm widens from 8 to 28 mm.
        return valve.stem_diameter + 2 * valve.fillet_radius * (1 - std::cos(pi / 2 * k / slices));
    };
    const auto depth = [&](int k) { return valve.fillet_radius * std::sin(pi / 2 * k / slices); };
    double volume = 0;
    for (int k = 0; k < slices; ++k) volume += frustum(diameter(k), diameter(k + 1), depth(k + 1) - depth(k));
    return volume;
}

}  // namespace

ValveBody shape_valve(const PoppetValve& valve, double length) {
    const double face_height = valve.head_thickness - valve.rim_height;
    ValveBody body;
    body.length = length;
    body.stem_height = length - valve.fillet_radius - valve.head_thickness;
    // As for a face 1 mm wide, whatever its width.
    body.inner_diameter = valve.head_diameter - 2 * std::cos(radians(valve.seat_angle));
    // The face is the slanted side over its height: 2 mm at 45 degrees gives 2.83 mm.
    body.face_width = ratio_or_zero(face_height, std::sin(radians(valve.seat_angle)));

    const double head = cylinder(valve.head_diameter, valve.rim_height) +
                        frustum(valve.head_diameter, body.inner_diameter, face_height);
    body.mass = grams(head + fillet_volume(valve) + cylinder(valve.stem_diameter, body.stem_height), valve.density);
    return body;
}

double spring_mass(const Winding& spring) {
    // The helix makes each turn longer than a circle by 1 / cos of its angle.
    return spring.wire_mass(spring.total_coils() * pi * spring.coil_diameter() / std::cos(radians(spring.helix_angle)));
}

double retainer_mass(const Retainer& retainer, double stem_diameter) {
    const double plate = cylinder(retainer.diameter, retainer.height - retainer.cone_height);
    const double cone = frustum(retainer.cone_top, retainer.cone_bottom, retainer.cone_height);
    // The stem's hole runs through the full height, and the lock is counted as retainer material
    // filling the gap up to the stem.
    return grams(plate + cone - cylinder(stem_diameter, retainer.height), retainer.density);
}

double cup_mass(const GuideCup& cup) {
    const double wall = tube(cup.outer_diameter, cup.inner_diameter, cup.height);
    return grams(wall + cylinder(cup.inner_diameter, cup.bottom_thickness), cup.density);
}

}  // namespace enginecalc::valve
