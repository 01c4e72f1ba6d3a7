/*
 * Finds the lengths and masses of the push rod and the tappet by adding and subtracting simple
 * solids. The rod is split into a tube and two tips: the tips' lengths are taken off the overall
 * length to leave the tube, and each part is weighed at its own density. The tappet is a stem and
 * a face plate less its hollows, plus a bulge where the face is convex. The design choices decide
 * the shape of the upper tip and of the face.
 */
#include "calc/valve/valvedyn/push_rod.hpp"

#include <cmath>

#include "calc/valve/valvedyn/solids.hpp"

namespace enginecalc::valve {
namespace {

constexpr int convex_tip = 1;
constexpr int concave_tip = 2;
constexpr int convex_face = 2;

/// The plug, the collar and the neck, up to a head of this outer radius.
double shank_volume(const PushRod& rod, const RodTip& tip, double head_radius) {
    // The neck is what remains between collar and head: a distance of 12, a head radius of 5 and a
    // collar of 3 leave 4. It has the tube's inner diameter, as the plug does, so the two are
    // taken as one cylinder.
    const double neck = tip.head_distance - head_radius - tip.collar_height;
    return cylinder(rod.inner_diameter, tip.plug_depth + neck) + cylinder(rod.outer_diameter, tip.collar_height);
}

double ball_tip_volume(const PushRod& rod, const RodTip& tip) {
    // A ball centred on the collar's face shows only its half.
    const double visible_share = tip.head_distance == tip.collar_height ? 0.5 : 1;
    return visible_share * sphere(tip.head_radius) + shank_volume(rod, tip, tip.head_radius);
}

double socket_tip_volume(const PushRod& rod, const RodTip& tip) {
    return pi / 2 * cube(rod.socket_radius) - sphere(tip.head_radius) / 2 + shank_volume(rod, tip, rod.socket_radius);
}

/// What the upper tip takes of the rod's length.
double upper_tip_length(const RodTip& tip, double kind) {
    // A concave tip ends at its head distance, while a convex one reaches a further head radius
    // beyond the centre. Any other kind takes no length.
    if (kind == concave_tip) return tip.head_distance;
    return kind == convex_tip ? tip.head_distance + tip.head_radius : 0;
}

/// How far the face bulges.
double sagitta(const Tappet& tappet) {
    const double half_chord = tappet.face_diameter / 2;
    // A radius below half the face's diameter cannot span the face and would put a negative number
    // under the root; it counts as flat.
    if (tappet.face_radius < std::abs(half_chord)) return 0;
    // A face 30 mm across with a radius of 25 bulges by 25 - √(625 - 225) = 5 mm.
    return tappet.face_radius - std::sqrt(square(tappet.face_radius) - square(half_chord));
}

}  // namespace

PushRodMasses weigh_push_rod(const PushRod& rod, const DesignChoices& choices, double span) {
    PushRodMasses out;
    out.length = rod.upper.head_radius + span + rod.lower.head_radius;
    // With convex tips, head radii of 5, head distances of 10 and a span of 200, the rod is 210
    // long and the tube 210 - 15 - 5 - 10 = 180.
    out.tube_length =
        out.length - upper_tip_length(rod.upper, choices.upper_tip) - rod.lower.head_radius - rod.lower.head_distance;
    out.tube_mass = grams(tube(rod.outer_diameter, rod.inner_diameter, out.tube_length), rod.tube_density);

    const double upper_tip =
        choices.upper_tip == concave_tip ? socket_tip_volume(rod, rod.upper) : ball_tip_volume(rod, rod.upper);
    out.upper_tip_mass = grams(upper_tip, rod.tip_density);
    out.lower_tip_mass = grams(ball_tip_volume(rod, rod.lower), rod.tip_density);
    out.mass = out.tube_mass + out.upper_tip_mass + out.lower_tip_mass;
    return out;
}

double tappet_length(const Tappet& tappet) {
    return tappet.guide_length + tappet.face_thickness + sagitta(tappet);
}

double tappet_mass(const Tappet& tappet, const DesignChoices& choices) {
    const double body =
        cylinder(tappet.guide_diameter, tappet.guide_length) + cylinder(tappet.face_diameter, tappet.face_thickness);
    // The seat for the push rod is half a ball, taken out in addition to the cylindrical cavity.
    const double hollow = cylinder(tappet.cavity_diameter, tappet.cavity_depth) + sphere(tappet.seat_radius) / 2;
    // The bulge adds mass only when the face is chosen as convex, whereas tappet_length adds the
    // sagitta whatever the choice.
    const double bulge = choices.tappet_face == convex_face ? spherical_cap(tappet.face_radius, sagitta(tappet)) : 0;
    return grams(body - hollow + bulge, tappet.density);
}

}  // namespace enginecalc::valve
