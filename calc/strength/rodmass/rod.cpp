/*
 * Computes the rod's masses by adding up simple solids. shank_of slices the shank, weigh_parts
 * adds the rings and blocks of both ends to the same Solid, and rod_masses divides its moment by
 * its volume to place the centre and share the mass between piston and crank. Distances run from
 * the big end's centre towards the small end.
 */
#include "calc/strength/rodmass/rod.hpp"

#include "calc/frame/units.hpp"
#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

struct Solid {
    double volume;  ///< V, mm³
    double moment;  ///< about the big end's centre, positive towards the small end, mm⁴

    void add(double part_volume, double distance) {
        volume += part_volume;
        moment += part_volume * distance;
    }
};

/// The I-section between the two ends, summed in slices from the small end down: a tapering web and two flanges.
Solid shank_of(const RodDrawing& in) {
    // With a length of 200 and end diameters of 50 and 80, top is 175, bottom 40 and step 13.5.
    // Depths from 20 to 33.5 then taper by 0.1 per mm, and the first slice ends at 161.5 with a
    // depth of 21.35.
    constexpr int slices = 10;
    const double top = in.length - in.small_end_diameter / 2;
    const double bottom = in.big_end_diameter / 2;
    const double step = (top - bottom) / slices;
    const double taper = quotient(in.greatest_shank_depth - in.least_shank_depth, top - bottom);

    Solid shank{};
    double upper_depth = in.least_shank_depth;
    for (int slice = 1; slice <= slices; ++slice) {
        const double base = top - slice * step;
        const double lower_depth = in.greatest_shank_depth - (base - bottom) * taper;
        // Centroid height of a trapezoid above its lower side. Equal depths give half a step, and
        // quotient covers the case where both depths are zero.
        const double web_centroid =
            base + step * quotient(lower_depth + 2 * upper_depth, 3 * (upper_depth + lower_depth));
        shank.add((upper_depth + lower_depth) / 2 * step * in.web_thickness,
                  upper_depth == 0 || lower_depth == 0 ? 0 : web_centroid);
        // The web already fills the middle strip over the full depth, so only the flange width
        // beyond it is added.
        shank.add(2 * (in.flange_width - in.web_thickness) * in.flange_thickness * step, base + step / 2);
        upper_depth = lower_depth;
    }
    return shank;
}

/// Fills in the mass of each part, and returns them all as one solid.
Solid weigh_parts(const RodDrawing& in, RodMasses& out) {
    // The shank must come first: its mass is taken from rod.volume, which holds nothing else yet.
    Solid rod = shank_of(in);
    out.shank = mass_of(rod.volume, in.density);
    const auto part = [&](double volume, double distance, double density) {
        rod.add(volume, distance);
        return mass_of(volume, density);
    };
    out.small_end =
        part(ring_area(in.small_end_diameter, in.small_end_bore()) * in.small_end_length, in.length, in.density);
    out.bushing =
        part(ring_area(in.small_end_bore(), in.pin_diameter) * in.bushing_length, in.length, in.bushing_density);
    // The block sits on top of the ring: for a length of 200, diameter 50 and height 10 its centre
    // is at 230.
    out.small_boss = part(in.small_boss_length * in.small_boss_width * in.small_boss_height,
                          in.length + (in.small_end_diameter + in.small_boss_height) / 2, in.density);
    out.big_end = part(ring_area(in.big_end_diameter, in.big_end_bore()) * in.big_end_length, 0, in.density);
    out.shell = part(ring_area(in.big_end_bore(), in.crankpin_diameter) * in.shell_length, 0, in.density);
    out.bolt_bosses = part(circle_area(2 * in.bolt_boss_radius) * in.bolt_length, 0, in.density);
    // Negative because this block lies beyond the big end, away from the piston.
    out.big_boss = part(in.big_boss_length * in.big_boss_width * in.big_boss_height,
                        -(in.big_end_diameter + in.big_boss_height) / 2, in.density);
    return rod;
}

}  // namespace

RodMasses rod_masses(const RodDrawing& in, const RodMasses& previous) {
    RodMasses out{.small_end_bore = in.small_end_bore(), .big_end_bore = in.big_end_bore()};
    const Solid rod = weigh_parts(in, out);
    out.group = out.small_end + out.bushing + out.small_boss + out.shank + out.big_end + out.shell + out.bolt_bosses +
                out.big_boss;
    out.small_end_top = (out.small_end + out.bushing) / 2;
    // The cap takes half of the parts centred on the crankpin axis, but the whole boss, which lies
    // entirely below it.
    out.cap = (out.big_end + out.shell + out.bolt_bosses) / 2 + out.big_boss;

    // Two point masses at the ends' centres that have the rod's mass and centre of mass.
    out.centre_distance = quotient(rod.moment, rod.volume, previous.centre_distance);
    out.centre_ratio = quotient(out.centre_distance, in.length, previous.centre_ratio);
    out.at_piston = out.group * out.centre_ratio;
    // Taken as the remainder, so both shares add up to the group: 2 kg at a ratio of 0.3 gives 0.6
    // and 1.4.
    out.at_crank = out.group - out.at_piston;
    out.above_mid_section = out.at_piston;
    out.assumed_at_piston = in.assumed_mass * in.assumed_centre_ratio;
    out.assumed_at_crank = in.assumed_mass - out.assumed_at_piston;
    return out;
}

}  // namespace enginecalc::strength
