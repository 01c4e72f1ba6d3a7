/*
 * Runs the pistonmass calculation: reads the drawing, derives the clearances and dimensions,
 * weighs the parts, stores both sets of results and prints them. The binding tables tie
 * identifiers to struct members, and the two result tables serve twice, for reading the earlier
 * results and for writing the new ones. The geometry has to come before the masses, which are
 * computed from its diameters and heights. The earlier results matter because the calculations
 * leave some members as they were.
 */
#include "calc/frame/calculation.hpp"
#include "calc/strength/piston_group.hpp"
#include "calc/strength/pistonmass/tables.hpp"

namespace enginecalc::strength {
namespace {

// The limits here look at one value at a time; those that depend on another input are in
// read_drawing. The whole-number ranges of the material and the pin type match the enumerations in
// piston_group.hpp: 1 and 2 for aluminium and cast iron, 0 and 1 for a fixed and a floating pin.
constexpr Binding<PistonDrawing> inputs[] = {
    {"DA0004", &PistonDrawing::material, whole(1, 2)},
    {"DA0005", &PistonDrawing::chamber_type, whole(1, 2)},
    {"DA0007", &PistonDrawing::pin_type, whole(0, 1)},
    {"AB0016", &PistonDrawing::bore, non_negative},
    {"AB0026", &PistonDrawing::stroke},
    {"DD0001", &PistonDrawing::cylinder_temperature, non_negative},
    {"DD0002", &PistonDrawing::head_temperature, non_negative},
    {"DD0003", &PistonDrawing::skirt_temperature, non_negative},
    {"AB0010", &PistonDrawing::cold_temperature, non_negative},
    {"DD0004", &PistonDrawing::cylinder_expansion},
    {"DD0005", &PistonDrawing::piston_expansion},
    {"DD0006", &PistonDrawing::head_clearance_ratio},
    {"DD0007", &PistonDrawing::skirt_clearance_ratio},
    {"DD0008", &PistonDrawing::compression_rings, non_negative},
    {"DD0009", &PistonDrawing::compression_ring_width, non_negative},
    {"DD0010", &PistonDrawing::compression_ring_height, non_negative},
    {"DD0011", &PistonDrawing::compression_ring_density, non_negative},
    {"DD0012", &PistonDrawing::oil_rings, non_negative},
    {"DD0013", &PistonDrawing::oil_ring_width, non_negative},
    {"DD0014", &PistonDrawing::oil_ring_height, non_negative},
    {"DD0015", &PistonDrawing::oil_ring_density, non_negative},
    {"DD0016", &PistonDrawing::height, non_negative},
    {"DD0017", &PistonDrawing::lower_height, non_negative},
    {"DD0018", &PistonDrawing::skirt_height, non_negative},
    {"DD0019", &PistonDrawing::skirt_wall, non_negative},
    {"DD0020", &PistonDrawing::density, non_negative},
    {"DD0021", &PistonDrawing::crown_thickness, non_negative},
    {"DD0022", &PistonDrawing::head_wall, non_negative},
    {"DD0023", &PistonDrawing::top_land, non_negative},
    {"DD0024", &PistonDrawing::compression_ring_play, non_negative},
    {"DD0025", &PistonDrawing::compression_groove_height, non_negative},
    {"DD0026", &PistonDrawing::ring_land, non_negative},
    {"DD0027", &PistonDrawing::oil_ring_play},
    {"DD0028", &PistonDrawing::oil_groove_height, non_negative},
    {"DD0029", &PistonDrawing::lower_ring_land},
    {"DD0030", &PistonDrawing::oil_holes, non_negative},
    {"DD0031", &PistonDrawing::oil_hole_diameter, non_negative},
    {"DD0032", &PistonDrawing::chamber_diameter, non_negative},
    {"DD0033", &PistonDrawing::chamber_depth, non_negative},
    {"DD0034", &PistonDrawing::chamber_wall, non_negative},
    {"DD0035", &PistonDrawing::boss_length, non_negative},
    {"DD0036", &PistonDrawing::boss_diameter, positive},
    {"DD0037", &PistonDrawing::lower_ring_distance},
    {"DD0038", &PistonDrawing::pin_diameter, positive},
    {"DD0039", &PistonDrawing::pin_bore, non_negative},
    {"DD0040", &PistonDrawing::pin_length, non_negative},
    {"DD0041", &PistonDrawing::pin_density, non_negative},
    {"DD0042", &PistonDrawing::retainer_diameter, non_negative},
    {"DD0043", &PistonDrawing::retainer_bore, non_negative},
    {"DD0044", &PistonDrawing::retainer_thickness, non_negative},
    {"DD0045", &PistonDrawing::retainer_density, non_negative},
};

// With a zero bore piston_geometry keeps the two cold clearances as read through this table; the
// other members are computed anew on each run.
constexpr Binding<PistonGeometry> geometry_results[] = {
    {"DD0046", &PistonGeometry::cold_head_clearance},
    {"DD0047", &PistonGeometry::cold_skirt_clearance},
    {"DD0048", &PistonGeometry::cold_head_diameter},
    {"DD0049", &PistonGeometry::cold_skirt_diameter},
    {"DD0050", &PistonGeometry::hot_head_diameter},
    {"DD0051", &PistonGeometry::hot_skirt_diameter},
    {"DD0052", &PistonGeometry::hot_bore},
    {"DD0053", &PistonGeometry::hot_head_clearance},
    {"DD0054", &PistonGeometry::hot_skirt_clearance},
    {"DD0055", &PistonGeometry::head_height},
    {"DD0056", &PistonGeometry::upper_height},
    {"DD0057", &PistonGeometry::inner_diameter},
    {"DD0058", &PistonGeometry::spare_head_height},
    {"DD0059", &PistonGeometry::spare_boss_height},
};

// piston_masses does not compute assumed_group, so that value goes from the read to the write
// unchanged. The three specific masses are also kept when the bore is zero.
constexpr Binding<PistonMasses> mass_results[] = {
    {"DD0060", &PistonMasses::head},
    {"DD0061", &PistonMasses::skirt},
    {"DD0062", &PistonMasses::piston},
    {"DD0063", &PistonMasses::compression_rings},
    {"DD0064", &PistonMasses::oil_rings},
    {"DD0065", &PistonMasses::pin},
    {"DD0066", &PistonMasses::retainers},
    {"DD0067", &PistonMasses::group},
    {"DD0068", &PistonMasses::group_without_pin},
    {"DD0069", &PistonMasses::above_section},
    {"DD0070", &PistonMasses::section_area},
    {"DD0071", &PistonMasses::assumed_group},
    {"DD0072", &PistonMasses::specific_group},
    {"DD0073", &PistonMasses::specific_without_pin},
    {"DD0074", &PistonMasses::specific_above_section},
};

// Checks the inputs against one another, which is possible only after the whole drawing has been
// read.
PistonDrawing read_drawing(Run& run) {
    const PistonDrawing in = run.read(inputs);
    // The head height is the total height less the skirt height, and a taller skirt would make it
    // negative.
    require_member(inputs, in, &PistonDrawing::height, at_least(in.skirt_height));
    // The boss is weighed as a ring around the pin; a pin as wide as the boss would leave it no
    // metal.
    require_member(inputs, in, &PistonDrawing::pin_diameter, below(in.boss_diameter));
    require_member(inputs, in, &PistonDrawing::pin_bore, below(in.pin_diameter));
    // A fixed pin has no retainers in the calculation, so their sizes are not compared. A zero
    // bore needs no comparison either, since the table already keeps the diameter from being
    // negative.
    if (in.pin_type == floating_pin && in.retainer_bore > 0) {
        // Comes before the bore's check so that a missing diameter is refused under its own name:
        // with a diameter of 0 and a bore of 10, the diameter is at fault, not the bore.
        require_member(inputs, in, &PistonDrawing::retainer_diameter, positive);
        require_member(inputs, in, &PistonDrawing::retainer_bore, below(in.retainer_diameter));
    }
    return in;
}

void pistonmass(Run& run) {
    const PistonDrawing in = read_drawing(run);
    // The earlier results are read before anything is written, and the finished geometry goes
    // straight into the masses.
    const PistonGeometry geometry = piston_geometry(in, run.read(geometry_results));
    const PistonMasses masses = piston_masses(in, geometry, run.read(mass_results));
    // Nothing is written until both calculations are complete.
    run.write(geometry_results, geometry);
    run.write(mass_results, masses);
    report_piston_masses(run.report(), in, geometry, masses);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("pistonmass", enginecalc::strength::pistonmass, argc, argv);
}
