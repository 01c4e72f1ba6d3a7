/*
 * Sizes an outer and, where chosen, an inner valve spring from the drive's inertia and the gas
 * pressures. calc_valve_springs finds the total open force, gives the outer spring its set part
 * and the inner one the rest. A full design runs outline, find_stresses and find_lengths in that
 * order, since each later step reads fields filled before it; the frequency ratio comes last
 * because it needs the mass.
 */
#include "calc/valve/valvespring/springs.hpp"

#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::valve {
namespace {

/// In N/m, of a spring whose force grows from `closed` to `open` over the lift.
double rate_over_lift(const SpringDuty& in, double closed, double open) {
    // From 200 N to 600 N over 10 mm is 400 / 0.01 = 40000 N/m.
    return ratio_or_zero(open - closed, mm_to_m(in.lift));
}

/// In mm.
double deflection(double force, double rate) {
    return m_to_mm(ratio_or_zero(force, rate));
}

/// The first natural frequency of a spring held at both ends, over the camshaft's frequency. The mass is in g.
double frequency_ratio(const SpringDuty& in, double rate, double mass) {
    // The camshaft turns once in a cycle: 5600 1/min becomes 2800 with 4 strokes and stays 5600
    // with 2.
    const double camshaft_speed = ratio_or_zero(2 * in.rated_speed, in.choices.strokes);
    // Both sides are in rad/s: half the root of rate over mass is in Hz, and times 2π that leaves
    // a single π.
    return ratio_or_zero(pi * std::sqrt(ratio_or_zero(rate, mass / 1000)), angular_speed(camshaft_speed));
}

/// What follows from the winding and the forces alone.
Spring outline(const SpringDuty& in, const SpringDesign& design, double open_force) {
    const Winding& winding = design.winding;
    Spring spring{};
    spring.open_force = open_force;
    spring.rate = rate_over_lift(in, design.preload, open_force);
    spring.shape_factor = ratio_or_zero(4 * winding.index + 2, 4 * winding.index - 3);
    spring.wire = winding.wire;
    spring.working_coils = winding.working_coils;
    spring.mean_diameter = winding.coil_diameter();
    spring.inner_diameter = spring.mean_diameter - winding.wire;
    spring.outer_diameter = spring.mean_diameter + winding.wire;
    return spring;
}

void find_stresses(const SpringDesign& design, Spring& spring) {
    spring.open_deflection = deflection(spring.open_force, spring.rate);
    spring.closed_deflection = deflection(design.preload, spring.rate);

    const double stress_per_mm = ratio_or_zero(design.shear_modulus * spring.shape_factor,
                                               pi * spring.mean_diameter * design.winding.index * spring.working_coils);
    spring.open_stress = stress_per_mm * spring.open_deflection;
    spring.closed_stress = stress_per_mm * spring.closed_deflection;
    spring.stress_amplitude = (spring.open_stress - spring.closed_stress) / 2;
    spring.mean_stress = (spring.open_stress + spring.closed_stress) / 2;
    spring.safety_factor = ratio_or_zero(design.yield_stress, spring.open_stress);
}

// Builds up from the open length, where the gap between coils is given. Wire of 4 mm, 2 end coils,
// 6 working coils and a 0.5 mm gap make 4.5 * 4 + 12 = 30 mm; a lift of 10 mm makes 40 closed, and
// a closed deflection of 5 mm makes 45 free.
void find_lengths(const SpringDesign& design, double lift, Spring& spring) {
    const Winding& winding = design.winding;
    // The end coils lie closed; two of the working coils run out into them.
    const double closed_ends = winding.wire * (winding.end_coils + 1);
    const double pitches = winding.working_coils - 2;

    spring.total_coils = winding.total_coils();
    spring.open_pitch = winding.wire + design.coil_gap;
    spring.open_length = spring.open_pitch * pitches + closed_ends;
    spring.closed_length = spring.open_length + lift;
    spring.closed_pitch = (spring.closed_length - closed_ends) / pitches;
    spring.free_length = spring.closed_length + spring.closed_deflection;
    spring.free_pitch = (spring.free_length - closed_ends) / pitches;
    spring.solid_length = design.closure_factor * winding.wire * (spring.total_coils - 1);

    // One turn unrolled is the hypotenuse of circumference and pitch. Without the check a zero
    // diameter would leave the pitch as wire.
    const double coil_length = spring.mean_diameter == 0 ? 0 : std::hypot(pi * spring.mean_diameter, spring.free_pitch);
    spring.wire_length = coil_length * spring.total_coils;
    spring.working_mass = winding.wire_mass(coil_length * winding.working_coils);
}

Spring design_spring(const SpringDuty& in, const SpringDesign& design, double open_force) {
    Spring spring = outline(in, design, open_force);
    find_stresses(design, spring);
    find_lengths(design, in.lift, spring);
    spring.frequency_ratio = frequency_ratio(in, spring.rate, spring.working_mass);
    return spring;
}

}  // namespace

ValveSprings calc_valve_springs(const SpringDuty& in) {
    // No member has a default, so one added to ValveSprings has to be set before the return.
    ValveSprings out;
    out.inertia_force = in.moving_mass / 1000 * in.acceleration;
    out.gas_force =
        in.port_pressure * circle_area(in.throat_diameter) - in.cylinder_pressure * circle_area(in.head_diameter);
    // Inertia grows with the square of the speed: 6000 1/min against a rated 5000 gives 1.44.
    out.reserve = square(ratio_or_zero(in.idle_speed, in.rated_speed));
    // The minus turns the negative inertia force into a positive spring force.
    out.open_force = -out.reserve * out.inertia_force;

    out.rate = rate_over_lift(in, out.gas_force, out.open_force);
    out.closed_deflection = deflection(out.gas_force, out.rate);
    out.open_deflection = deflection(out.open_force, out.rate);

    out.preload = in.outer.preload + in.inner.preload;
    out.outer_open_share = ratio_or_zero(in.outer_force, out.open_force);
    out.outer_preload_share = ratio_or_zero(in.outer.preload, out.preload);

    out.outer = design_spring(in, in.outer, in.outer_force);
    const double inner_force = out.open_force - in.outer_force;
    if (in.choices.has_inner_spring()) {
        out.inner = design_spring(in, in.inner, inner_force);
        // A spring without mass follows its neighbour.
        if (out.inner.working_mass == 0) out.inner.frequency_ratio = out.outer.frequency_ratio;
    } else {
        // The fields that outline doesn't set stay zero, so the sum of masses below counts the
        // outer spring only.
        out.inner = outline(in, in.inner, inner_force);
    }
    // Side by side the forces add, so this rate equals the sum of the two springs' rates.
    out.frequency_ratio = frequency_ratio(in, rate_over_lift(in, out.preload, out.open_force),
                                          out.outer.working_mass + out.inner.working_mass);
    return out;
}

}  // namespace enginecalc::valve
