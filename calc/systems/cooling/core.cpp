/*
 * Works out the pitches, surfaces, volume and masses of a radiator core from its design sizes.
 * lay_out_core fixes the tube counts first, takes the surface, contact area and volume of the fins
 * from ribbons or plates, and then joins them with the figures of the tubes. The fin figures come
 * in mm and are converted as they are summed.
 */
#include "calc/systems/cooling/core.hpp"

#include <cmath>

#include "calc/frame/cut.hpp"
#include "calc/frame/units.hpp"
#include "calc/systems/coolant_path.hpp"

namespace enginecalc::systems {
namespace {

struct Fins {
    double surface;       ///< mm²
    double covered_area;  ///< of one tube's outside, mm²
    double volume;        ///< mm³
};

Fins ribbons(const CoreDesign& in) {
    const double per_gap = std::trunc(in.fins);
    const double corrugations = per_gap * tube_gaps(in);
    // A corrugation is two lengths of ribbon with two faces each, less two thicknesses: 10 mm of
    // ribbon 0.1 mm thick gives 39.8 mm, times the depth.
    return {.surface = corrugations * (4 * in.ribbon_length - 2 * in.fin_thickness) * in.depth,
            .covered_area = per_gap * 4 * in.fin_thickness * in.tube_length,
            .volume = corrugations * 2 * in.ribbon_length * in.fin_thickness * in.depth};
}

Fins plates(const CoreDesign& in, double tubes) {
    const double count = std::trunc(in.fins);
    // What the tubes leave of the plate; it turns negative when they would take more than width
    // times depth.
    const double face = in.width * in.depth - tubes * in.tube_length * in.tube_width;
    return {.surface = count * (2 * face + in.tube_length * in.fin_thickness),
            .covered_area = count * in.fin_thickness * 2 * (in.tube_length + in.tube_width),
            .volume = in.fins * face * in.fin_thickness};
}

}  // namespace

// Two passes of 30 tubes leave 59 gaps. A single tube leaves 0, and lay_out_core divides by this
// number, so that design must be refused beforehand.
double tube_gaps(const CoreDesign& design) {
    return std::trunc(design.passes) * std::trunc(design.tubes_across) - 1;
}

Core lay_out_core(const CoreDesign& design, double coolant_density) {
    const double b = design.tube_length, c = design.tube_width, wall = design.tube_wall;
    const double tubes_per_pass = std::trunc(design.tubes_deep) * std::trunc(design.tubes_across);

    Core out;
    out.element_height = cut_to_decimals(design.height / std::trunc(design.fins), 1);
    out.depth_pitch = design.depth / std::trunc(design.tubes_deep);
    out.front_pitch = cut_to_decimals(design.width / tube_gaps(design), 1);
    out.tubes = tubes_per_pass * std::trunc(design.passes);
    out.tube_section = mm2_to_m2((b - 2 * wall) * (c - 2 * wall));
    out.flow_section = tubes_per_pass * out.tube_section;

    const Fins fins = design.type == CoreType::tube_and_plate ? plates(design, out.tubes) : ribbons(design);
    out.fin_surface = mm2_to_m2(fins.surface);
    // Where a fin touches the tube no air does, so the contact area is taken off per tube.
    out.tube_surface = out.tubes * mm2_to_m2(2 * (b + c) * design.height - fins.covered_area);
    out.cooling_surface = out.fin_surface + out.tube_surface;
    out.inner_surface = out.tubes * mm2_to_m2(wetted_perimeter(b, c, wall) * design.height);
    out.finning = out.cooling_surface / out.inner_surface;

    out.frontal_area = mm2_to_m2(design.width * design.height);
    out.volume = out.frontal_area * mm_to_m(design.depth);
    out.compactness = cut_to_decimals(out.cooling_surface / out.volume, 0);

    // The outer section less the bore: 20 × 2 mm with a 0.1 mm wall gives 40 − 35.64 = 4.36 mm²,
    // times the height.
    const double tube_metal = 2 * wall * (b + c - 2 * wall) * design.height;
    out.mass = mass_of(fins.volume + out.tubes * tube_metal, design.metal_density);
    out.coolant_mass = out.tubes * out.tube_section * mm_to_m(design.height) * coolant_density;
    return out;
}

}  // namespace enginecalc::systems
