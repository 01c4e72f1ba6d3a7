/*
 * Checks a journal by turning its torque and bending moment into stress curves and these into
 * safety factors. Both public functions go through check_journal and differ only in the bending
 * moment they hand it: the main journal takes it from the size of the reaction, the crankpin from
 * the reaction's part towards an oil hole. Moments arrive in N·mm and torques in N·m, while the
 * section moduli are in m³.
 */
#include "calc/strength/journalstrength/journals.hpp"

#include <algorithm>
#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::strength {
namespace {

/// `moment_at(side, angle)` is the bending moment, N·mm.
template <class Moment>
JournalStrength check_journal(const Journal& journal, const CrankSteel& steel, Moment moment_at,
                              const TakeStress& take) {
    JournalStrength out;
    // A hollow round section: a bore of half the diameter takes away only 0.5^4, about 6 %, of the
    // solid modulus. The diameter divides here, so it must not be zero.
    out.bending_modulus =
        pi / 32 * cube(mm_to_m(journal.diameter)) * (1 - std::pow(journal.bore / journal.diameter, 4));
    out.torsion_modulus = 2 * out.bending_modulus;

    Curve shear;
    std::ranges::transform(journal.torque, shear.begin(),
                           [&](float torque) { return pa_to_mpa(torque / out.torsion_modulus); });
    const SideStresses bending = on_both_sides(
        [&](int side, int angle) { return pa_to_mpa(mm_to_m(moment_at(side, angle)) / out.bending_modulus); });

    // Torsion goes before bending because the caller's `take` tells the curves apart only by their
    // order.
    out.torsion = check_stress(shear, journal.in_torsion, steel.torsion, take);
    out.bending = check_worse_side(bending, journal.in_bending, steel.bending, take);
    out.safety = combined_safety(out.bending.safety, out.torsion.safety);
    return out;
}

/// The bending moment at a rod's oil hole as a function of the nearest journal's reaction.
class OilHoleMoment {
public:
    /// `reaction_share` is the part of the reaction that acts in the axes of this half of the pin.
    OilHoleMoment(const CrankSection& crank, const CrankSide& side, double hole_angle, double reaction_share)
        : hole_(Phasor::at(hole_angle)), reaction_arm_(reaction_share * crank.rod_position()) {
        // The centrifugal forces do not vary with the crank angle, so their moment is worked out
        // once here and subtracted in each call.
        const SideForces forces = centrifugal_forces(crank, side);
        relief_ = towards_hole(forces.counterweight) * (crank.rod_position() - side.weight_position) +
                  towards_hole(forces.web) * (crank.rod_position() - side.web_position);
    }

    /// N·mm
    double operator()(Phasor reaction) const { return towards_hole(reaction) * reaction_arm_ - relief_; }

private:
    // The scalar product with the hole's direction: a force pointing away from the hole comes out
    // negative.
    double towards_hole(Phasor force) const { return force.cosine * hole_.cosine + force.sine * hole_.sine; }

    Phasor hole_;
    double reaction_arm_;  ///< mm
    double relief_;        ///< by the web and the counterweight, N·mm
};

}  // namespace

JournalStrength check_main_journal(const CrankSection& crank, const Reactions& reactions, const JournalsInput& in,
                                   const TakeStress& take) {
    return check_journal(
        in.main, in.steel,
        [&](int side, int angle) { return reactions[side].at(angle).magnitude() * crank.journal_length / 2; }, take);
}

JournalStrength check_crankpin(const CrankSection& crank, const Reactions& reactions, const JournalsInput& in,
                               const TakeStress& take) {
    // With any number of rods but two, both halves of the pin are checked at the first hole.
    const double second_hole_angle = crank.rods == 2 ? in.second_hole_angle : in.first_hole_angle;
    const std::array moments{
        OilHoleMoment(crank, crank.sides[0], in.first_hole_angle, 1),
        OilHoleMoment(crank, crank.sides[1], second_hole_angle, std::cos(radians(crank.split_angle)))};
    return check_journal(
        in.pin, in.steel, [&](int side, int angle) { return moments[side](reactions[side].at(angle)); }, take);
}

}  // namespace enginecalc::strength
