/*
 * Finds the greatest compression and the pull in the shank's middle section, raises the
 * compression by a buckling factor for either plane and derives two safety factors. Section sizes
 * stay in mm for the buckling factors, where the units cancel, and are converted only to get
 * stresses in MPa.
 */
#include "calc/strength/rodstrength/shank.hpp"

#include <cmath>

#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

struct ShankSection {
    double area;       ///< f, mm²
    double inertia_x;  ///< Jx, mm⁴
    double inertia_y;  ///< Jy, mm⁴
};

/// The enclosing rectangle less the recesses beside the web.
ShankSection section_of(const Shank& shank) {
    // For a depth of 20, flanges 16 by 3 and a web of 4 mm, the recesses make 14 by 12 mm, leaving
    // 320 - 168 = 152 mm² of area.
    const double recess_depth = shank.depth - 2 * shank.flange_thickness;
    const double recess_width = shank.flange_width - shank.web_thickness;
    return {.area = shank.depth * shank.flange_width - recess_depth * recess_width,
            .inertia_x = (cube(shank.depth) * shank.flange_width - cube(recess_depth) * recess_width) / 12,
            .inertia_y = (cube(shank.flange_width) * shank.depth - cube(recess_width) * recess_depth) / 12};
}

}  // namespace

ShankStrength check_shank(const RodDuty& duty, const Shank& shank, double end_bores, const ShankStrength& previous) {
    ShankStrength out = previous;
    const double phi = radians(duty.peak_angle);
    // Negative near top dead centre, where inertia pulls against the gas: at 0 degrees and a rod
    // ratio of 0.25 the bracket is 1.25.
    const double inertia_force = -duty.rated().centrifugal_force(duty.piston_mass + shank.mass_above) *
                                 (std::cos(phi) + duty.rod_ratio * std::cos(2 * phi));
    out.compressive_force = duty.peak_gas_force() + inertia_force;
    out.tensile_force = duty.gas_force(duty.residual_pressure) + inertia_force;

    // Rankine's factor on the compressive stress of a strut.
    const ShankSection section = section_of(shank);
    const auto find_buckling = [&](double free_length, double inertia, double& factor) {
        const double stiffness = square(pi) * duty.elastic_modulus * inertia;
        // Without stiffness the previous factor stays, and the stresses below use it.
        if (stiffness != 0) factor = 1 + duty.elastic_limit * square(free_length) * section.area / stiffness;
    };
    // Crank radius over rod ratio: a stroke of 80 mm at 0.25 gives 160 mm.
    const double rod_length = quotient(duty.stroke / 2, duty.rod_ratio);
    find_buckling(rod_length, section.inertia_x, out.buckling_x);
    // Clamped ends halve the free length between the bores: (160 - 45) / 2 = 57.5 mm.
    find_buckling((rod_length - end_bores / 2) / 2, section.inertia_y, out.buckling_y);

    if (const double area = mm2_to_m2(section.area); area != 0) {
        out.max_x = out.buckling_x * out.compressive_force / area;
        out.max_y = out.buckling_y * out.compressive_force / area;
        // A pull does not buckle the shank, so no factor applies and both planes share this
        // minimum.
        out.min = out.tensile_force / area;
    }
    out.safety_x = safety_factor({out.max_x, out.min}, shank.raisers, duty.tension);
    out.safety_y = safety_factor({out.max_y, out.min}, shank.raisers, duty.tension);
    return out;
}

}  // namespace enginecalc::strength
