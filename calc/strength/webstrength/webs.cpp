#include "calc/strength/webstrength/webs.hpp"

#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::strength {
namespace {

/// χ in Wt = χ·b·t² for a rectangle with the sides' ratio k = b/t.
double torsion_factor(double k) {
    return (square(k) + 1) / (square(k) + 0.35) / 3 * (1 - 0.63 / k + 0.052 / std::pow(k, 5));
}

}  // namespace

WebStrength check_webs(const CrankSection& crank, const Reactions& reactions, const WebsInput& in,
                       const TakeStress& take) {
    const double width = mm_to_m(in.width);
    const double thickness = in.area / width;
    WebStrength out;
    out.torsion_modulus = torsion_factor(width / thickness) * in.area * thickness;
    out.bending_modulus = in.area * thickness / 6;
    out.transverse_modulus = in.area * width / 6;

    const auto arm = [&](int side) { return mm_to_m(crank.sides[side].web_position); };
    const auto torsion = [&](int side, int angle) {
        return pa_to_mpa(reactions[side].tangential[angle] * arm(side) / out.torsion_modulus);
    };
    const auto bending = [&](int side, int angle) {
        return pa_to_mpa(reactions[side].radial[angle] * arm(side) / out.bending_modulus);
    };
    const auto tension = [&](int side, int angle) { return pa_to_mpa(reactions[side].radial[angle] / in.area); };
    // From either journal, the torque that passes through the crankpin.
    const auto transverse = [&](int side, int angle) {
        const double from_reaction = reactions[side].tangential[angle] * mm_to_m(crank.radius());
        return pa_to_mpa((in.torques[side][angle] + (side == 0 ? from_reaction : -from_reaction)) /
                         out.transverse_modulus);
    };
    // The sum of the stresses as their curves hold them.
    const auto normal = [&](int side, int angle) {
        return static_cast<float>(bending(side, angle)) + static_cast<float>(tension(side, angle)) +
               static_cast<float>(transverse(side, angle));
    };

    // One stress at a time, so that the curves of only one take room.
    out.torsion = check_worse_side(on_both_sides(torsion), in.for_shear, in.steel.torsion, take);
    out.bending = check_worse_side(on_both_sides(bending), in.for_normal, in.steel.bending, take);
    out.tension = check_worse_side(on_both_sides(tension), in.for_normal, in.steel_in_tension, take);
    out.transverse_bending = check_worse_side(on_both_sides(transverse), in.for_normal, in.steel.bending, take);
    out.normal = check_worse_side(on_both_sides(normal), in.for_normal, in.steel.bending, take);
    out.safety = combined_safety(out.normal.safety, out.torsion.safety);
    return out;
}

}  // namespace enginecalc::strength
