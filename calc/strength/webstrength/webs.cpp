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

WebStrength check_webs(const CrankSection& crank, const Reactions& reactions, const WebsInput& in) {
    const double width = mm_to_m(in.width);
    const double thickness = in.area / width;
    WebStrength out;
    out.torsion_modulus = torsion_factor(width / thickness) * in.area * thickness;
    out.bending_modulus = in.area * thickness / 6;
    out.transverse_modulus = in.area * width / 6;

    const auto arm = [&](int side) { return mm_to_m(crank.sides[side].web_position); };
    const SideStresses torsion = on_both_sides([&](int side, int angle) {
        return pa_to_mpa(reactions[side].tangential[angle] * arm(side) / out.torsion_modulus);
    });
    const SideStresses bending = on_both_sides([&](int side, int angle) {
        return pa_to_mpa(reactions[side].radial[angle] * arm(side) / out.bending_modulus);
    });
    const SideStresses tension =
        on_both_sides([&](int side, int angle) { return pa_to_mpa(reactions[side].radial[angle] / in.area); });
    // From either journal, the torque that passes through the crankpin.
    const SideStresses transverse = on_both_sides([&](int side, int angle) {
        const double from_reaction = reactions[side].tangential[angle] * mm_to_m(crank.radius());
        return pa_to_mpa((in.torques[side][angle] + (side == 0 ? from_reaction : -from_reaction)) /
                         out.transverse_modulus);
    });
    const SideStresses normal = on_both_sides(
        [&](int side, int angle) { return bending[side][angle] + tension[side][angle] + transverse[side][angle]; });

    out.torsion = check_worse_side(torsion, in.for_shear, in.steel.torsion);
    out.bending = check_worse_side(bending, in.for_normal, in.steel.bending);
    out.tension = check_worse_side(tension, in.for_normal, in.steel_in_tension);
    out.transverse_bending = check_worse_side(transverse, in.for_normal, in.steel.bending);
    out.normal = check_worse_side(normal, in.for_normal, in.steel.bending);
    out.safety = combined_safety(out.normal.safety, out.torsion.safety);
    return out;
}

}  // namespace enginecalc::strength
