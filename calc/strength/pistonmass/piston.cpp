/*
 * Computes a piston's diameters, clearances and heights and then the masses of the piston, its
 * rings, pin and retainers. piston_geometry comes first, and piston_masses builds the volumes of
 * simple rings, discs and tubes from its result and turns them into masses. Both start from a copy
 * of the earlier results, so a member that is not computed keeps its old value. The drawing is in
 * mm, and areas are converted to m² only for the results.
 */
#include "calc/strength/pistonmass/piston.hpp"

#include "calc/frame/units.hpp"
#include "calc/strength/piston_group.hpp"
#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

// Volumes are in mm³.

/// Of a thin ring or tube, from its outer diameter.
double hoop_volume(double diameter, double wall, double height) {
    // The mean circumference times the wall is the exact area of a ring: a diameter of 100 and a
    // wall of 5 give pi * 95 * 5, the same as pi / 4 * (100² - 90²).
    return pi * (diameter - wall) * wall * height;
}

double oil_holes_volume(const PistonDrawing& in) {
    // Each hole counts as a straight cylinder through the wall of the head.
    return in.oil_holes * circle_area(in.oil_hole_diameter) * in.head_wall;
}

/// The seat of one retainer in its boss; a fixed pin has none.
double retainer_volume(const PistonDrawing& in) {
    return in.pin_type == fixed_pin ? 0 : ring_area(in.retainer_diameter, in.retainer_bore) * in.retainer_thickness;
}

double head_volume(const PistonDrawing& in, const PistonGeometry& geometry) {
    // The crown is a disc inside the inner diameter and the ring belt the tube around it, so the
    // two do not overlap.
    const double crown = circle_area(geometry.inner_diameter) * in.crown_thickness;
    // hoop_volume wants the outer diameter, hence the chamber's own diameter plus its wall on both
    // sides.
    const double chamber_wall =
        hoop_volume(in.chamber_diameter + 2 * in.chamber_wall, in.chamber_wall, in.chamber_depth);
    const double ring_belt = ring_area(geometry.cold_head_diameter, geometry.inner_diameter) * geometry.head_height;
    // The grooves reach inwards until head_wall is left behind them. With an inner diameter of 79
    // and a wall of 6 their bottom lies at 91.
    const double grooves = ring_area(geometry.cold_head_diameter, geometry.inner_diameter + 2 * in.head_wall) *
                           (in.compression_rings * in.compression_groove_height + in.oil_rings * in.oil_groove_height);
    return crown + chamber_wall + ring_belt - grooves - oil_holes_volume(in);
}

double skirt_volume(const PistonDrawing& in, const PistonGeometry& geometry) {
    const double diameter = geometry.cold_skirt_diameter;
    const double wall = hoop_volume(diameter, in.skirt_wall, in.skirt_height);
    const double boss = ring_area(in.boss_diameter, in.pin_diameter) * in.boss_length - retainer_volume(in);
    // The pin also passes through the skirt's wall, which the tube above counts as solid; one such
    // disc goes with each of the two bosses.
    const double pin_hole = circle_area(in.pin_diameter) * in.skirt_wall;

    // An oil ring in the skirt takes a groove and holes out of it, and needs a rib behind the groove.
    const double groove = hoop_volume(diameter, in.oil_ring_width, in.oil_groove_height);
    const double rib =
        (2 * in.skirt_wall + in.oil_groove_height) * pi * in.oil_ring_width * (diameter - in.skirt_wall) -
        in.oil_ring_width;
    // With one oil ring the last factor is zero and the skirt has no groove; with two, the groove,
    // rib and holes count once.
    return wall + 2 * (boss - pin_hole) - (groove - rib + oil_holes_volume(in)) * (in.oil_rings - 1);
}

void weigh_parts(const PistonDrawing& in, const PistonGeometry& geometry, PistonMasses& out) {
    const double diameter = geometry.cold_head_diameter;
    const double compression_ring = hoop_volume(diameter, in.compression_ring_width, in.compression_ring_height);
    // The slots and the scraping edges leave about 7/9 of a plain ring.
    const double oil_ring =
        in.oil_ring_height * pi * in.oil_ring_width * (diameter * 7 / 9 - in.oil_ring_width * 23 / 27);

    out.head = mass_of(head_volume(in, geometry), in.density);
    out.skirt = mass_of(skirt_volume(in, geometry), in.density);
    out.compression_rings = in.compression_rings * mass_of(compression_ring, in.compression_ring_density);
    out.oil_rings = in.oil_rings * mass_of(oil_ring, in.oil_ring_density);
    out.pin = mass_of(ring_area(in.pin_diameter, in.pin_bore) * in.pin_length, in.pin_density);
    // retainer_volume gives one retainer, and there is one in each boss; for a fixed pin the mass
    // is zero.
    out.retainers = 2 * mass_of(retainer_volume(in), in.retainer_density);
}

}  // namespace

PistonGeometry piston_geometry(const PistonDrawing& in, const PistonGeometry& previous) {
    PistonGeometry out = previous;
    // With a zero bore the clearances of the earlier results stay in force and enter the diameters
    // below.
    if (in.bore != 0) {
        out.cold_head_clearance = in.head_clearance_ratio * in.bore;
        out.cold_skirt_clearance = in.skirt_clearance_ratio * in.bore;
    }
    out.cold_head_diameter = in.bore - out.cold_head_clearance;
    out.cold_skirt_diameter = in.bore - out.cold_skirt_clearance;

    // Linear expansion from the cold temperature: 200 degrees above it at 0.00002 per degree gives
    // 1.004, so 100 mm grow to 100.4 mm.
    const auto growth = [&](double temperature, double expansion) {
        return 1 + (temperature - in.cold_temperature) * expansion;
    };
    out.hot_head_diameter = out.cold_head_diameter * growth(in.head_temperature, in.piston_expansion);
    out.hot_skirt_diameter = out.cold_skirt_diameter * growth(in.skirt_temperature, in.piston_expansion);
    out.hot_bore = in.bore * growth(in.cylinder_temperature, in.cylinder_expansion);
    out.hot_head_clearance = out.hot_bore - out.hot_head_diameter;
    out.hot_skirt_clearance = out.hot_bore - out.hot_skirt_diameter;

    out.head_height = in.height - in.skirt_height;
    out.upper_height = in.height - in.lower_height;
    // A bore of 100, a head wall of 6, a ring width of 4 and a play of 0.5 leave 100 - 2 * 10.5 =
    // 79.
    out.inner_diameter = in.bore - 2 * (in.head_wall + in.compression_ring_width + in.compression_ring_play);
    const double grooves_and_lands =
        in.top_land + (in.compression_groove_height + in.ring_land) * in.compression_rings + in.oil_groove_height;
    // Negative when the lands and grooves need more height than the head has.
    out.spare_head_height = out.head_height - grooves_and_lands;
    // What remains between the head and the top of the boss: an upper height of 60, a head of 35
    // and a boss diameter of 40 leave 60 - 55 = 5. A negative value means that the boss reaches
    // into the head.
    out.spare_boss_height = out.upper_height - (out.head_height + in.boss_diameter / 2);
    return out;
}

PistonMasses piston_masses(const PistonDrawing& in, const PistonGeometry& geometry, const PistonMasses& previous) {
    PistonMasses out = previous;
    // Has to come first, as the sums below add up the part masses it fills in.
    weigh_parts(in, geometry, out);
    out.piston = out.head + out.skirt;
    out.group_without_pin = out.piston + out.compression_rings + out.oil_rings + out.retainers;
    out.group = out.group_without_pin + out.pin;

    // The section halves the wall behind the first oil ring's groove.
    const double wall_area = ring_area(geometry.inner_diameter + 2 * in.head_wall, geometry.inner_diameter);
    const double below_section = (wall_area * in.oil_groove_height + oil_holes_volume(in)) / 2;
    // out.oil_rings is the mass of all oil rings together; dividing by their number lets just one
    // count with the head.
    const double head_with_rings = out.head + out.compression_rings + quotient(out.oil_rings, in.oil_rings);
    out.above_section = head_with_rings - mass_of(below_section, in.density);
    // The section cuts each hole along its axis, as a rectangle: ten holes of 4 mm in a wall of 6
    // mm take away 240 mm².
    out.section_area = mm2_to_m2(wall_area - in.oil_holes * in.oil_hole_diameter * in.head_wall);

    // The specific masses are per m² of piston area; with a zero bore there is no division and the
    // earlier values remain.
    if (const double piston_area = mm2_to_m2(circle_area(in.bore)); piston_area != 0) {
        out.specific_group = out.group / piston_area;
        out.specific_without_pin = out.group_without_pin / piston_area;
        out.specific_above_section = out.above_section / piston_area;
    }
    return out;
}

}  // namespace enginecalc::strength
