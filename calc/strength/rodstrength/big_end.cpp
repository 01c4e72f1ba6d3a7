/*
 * Checks the big end in two stages: check_cap finds the force on the cap and how it bends, and
 * check_bolts spreads that force over the bolts and judges their thread and waist. The caller
 * carries the force from one to the other. Both start from a copy of the previous results, so a
 * quantity whose divisor is zero keeps its old value.
 */
#include "calc/strength/rodstrength/big_end.hpp"

#include <cmath>

#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

/// Leaves `safety` alone for an unloaded bolt, and for a material whose two limits coincide.
void judge_bolt(StressCycle cycle, const StressRaisers& section, const Endurance& material, double& safety) {
    if (cycle.mean() == 0 || material.fatigue_limit == material.yield_limit) return;
    safety = safety_factor(cycle, section, material);
}

}  // namespace

CapStrength check_cap(const RodDuty& duty, const BigEnd& end, const CapStrength& previous) {
    CapStrength out = previous;
    out.force = duty.idle().inertia_force(duty.piston_mass + end.reciprocating_mass) -
                duty.idle().centrifugal_force(end.rotating_mass - end.cap_mass);
    const double pull = std::abs(out.force);

    // The cap and the bearing shell bend together, sharing the moment by their stiffness.
    const double span = mm_to_m(end.bolt_spacing);
    const double width = mm_to_m(end.length);
    // Half of what the bolt spacing leaves outside the bore: 80 mm over a 60 mm bore gives 10 mm.
    const double cap = mm_to_m(end.bolt_spacing - end.bore()) / 2;
    const double shell = mm_to_m(end.shell_wall);
    const double cap_inertia = width * cube(cap) / 12;
    const double joint_inertia = cap_inertia + width * cube(shell) / 12;
    out.section_modulus = width * square(cap) / 6;
    // A cap of no thickness or length also has no section modulus, so this one test guards the
    // three divisions below.
    if (cap_inertia != 0) {
        const double cap_moment = 0.023 * pull * span * cap_inertia / joint_inertia;
        out.stress = cap_moment / out.section_modulus + 0.4 * pull / (width * (cap + shell));
    }
    out.narrowing =
        quotient(m_to_mm(0.0024 * pull * cube(span)), duty.elastic_modulus * joint_inertia, previous.narrowing);
    return out;
}

BoltStrength check_bolts(const RodBolts& bolts, double cap_force, const BoltStrength& previous) {
    BoltStrength out = previous;
    out.load_factor =
        quotient(bolts.joint_compliance, bolts.bolt_compliance + bolts.joint_compliance, previous.load_factor);
    // With a count of 0 the load becomes 0 instead of infinite.
    const double working_load = std::abs(quotient(cap_force, bolts.count));
    const double preload = bolts.preload_factor * working_load;
    // Only the load factor's share of the working load adds to the preload: 10 kN with a preload
    // factor of 3 and a share of 0.2 gives 30 + 2 = 32 kN.
    const double peak_load = preload + out.load_factor * working_load;

    // A 12 mm bolt of 1.5 mm pitch has a 9.9 mm root.
    const double thread_root_diameter = bolts.diameter - 1.4 * bolts.pitch;
    if (const double area = mm2_to_m2(circle_area(thread_root_diameter)); area != 0) {
        out.thread_max = peak_load / area;
        out.thread_min = preload / area;
    }
    if (const double area = mm2_to_m2(circle_area(bolts.waist_diameter)); area != 0) {
        out.waist_max = peak_load / area;
        out.waist_min = preload / area;
    }
    judge_bolt({out.thread_max, out.thread_min}, bolts.thread, bolts.material, out.thread_safety);
    judge_bolt({out.waist_max, out.waist_min}, bolts.waist, bolts.material, out.waist_safety);
    return out;
}

}  // namespace enginecalc::strength
