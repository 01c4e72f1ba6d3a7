/*
 * Checks the small end at three places: the horizontal section beside the pin, the press fit of
 * the bushing, and the wall treated as a curved beam. The helpers fill one result struct in turn,
 * and later steps read what earlier ones left there. The wall check in particular needs the fit
 * stresses and both forces in place before it starts. A zero divisor leaves the previous result
 * standing.
 */
#include "calc/strength/rodstrength/small_end.hpp"

#include <algorithm>
#include <cmath>

#include "calc/strength/quotient.hpp"
#include "calc/strength/rodstrength/curved_beam.hpp"

namespace enginecalc::strength {
namespace {

// Turns the end's sizes from mm into the beam's metres: 40 mm outside and a 30 mm bore give a mean
// radius of 17.5 mm and a wall of 5 mm. With a pin that is not fixed, wall and bushing share the
// normal force by stiffness; at equal moduli a wall of 5 mm beside a bushing of 2 mm takes 5/7 of
// it.
CurvedBeam wall_of(const RodDuty& duty, const SmallEnd& end) {
    const double wall_stiffness = duty.elastic_modulus * (end.diameter - end.bore) * end.length;
    const double bushing_stiffness = end.bushing_modulus * (end.bore - end.pin_diameter) * end.length;
    return {
        .radius = mm_to_m(end.diameter + end.bore) / 4,
        .wall = mm_to_m(end.diameter - end.bore) / 2,
        .width = mm_to_m(end.length),
        .embedding_angle = end.embedding_angle,
        .normal_share = end.pin_type == fixed_pin ? 1 : quotient(wall_stiffness, wall_stiffness + bushing_stiffness)};
}

/// The two walls beside the pin carry a pulsating pull.
void check_horizontal_section(const RodDuty& duty, const SmallEnd& end, const CurvedBeam& beam, SmallEndStrength& out) {
    out.section_force = duty.idle().inertia_force(duty.piston_mass + end.top_mass);
    // The force is negative when it pulls away from the crank, while tension counts as positive,
    // hence the absolute value.
    out.section_max = std::abs(quotient(out.section_force, 2 * beam.wall * beam.width));
    out.section_min = 0;
    out.section_safety = safety_factor({out.section_max, out.section_min}, end.raisers, duty.tension);
}

/// Lamé's ratio of the hoop stress at a thick tube's loaded surface to the pressure on it.
double hoop_ratio(double outer_diameter, double inner_diameter) {
    // The diameters must differ, which bushing_pressure makes sure of first. For 40 and 30 mm the
    // ratio is 2500 / 700 = 3.57.
    return (square(outer_diameter) + square(inner_diameter)) / (square(outer_diameter) - square(inner_diameter));
}

/// Between the bushing and the wall, MPa; 0 if either is missing.
double bushing_pressure(const RodDuty& duty, const SmallEnd& end, double interference) {
    const bool has_both = end.diameter != end.bore && end.bore != end.pin_diameter;
    if (!has_both || duty.elastic_modulus == 0 || end.bushing_modulus == 0) return 0;
    // How far wall and bushing give way together per unit of pressure and of bore; Poisson's ratio
    // adds for the wall, pressed from inside, and subtracts for the bushing, pressed from outside.
    const double compliance = (hoop_ratio(end.diameter, end.bore) + duty.poisson_ratio) / duty.elastic_modulus +
                              (hoop_ratio(end.bore, end.pin_diameter) - duty.poisson_ratio) / end.bushing_modulus;
    return quotient(interference, end.bore * compliance);
}

void check_press_fit(const RodDuty& duty, const SmallEnd& end, SmallEndStrength& out) {
    // Positive when the bushing expands more than the rod: a difference of 0.000007 per K on a 30
    // mm bore warmed by 100 K adds 0.021 mm.
    out.thermal_interference = (end.bushing_expansion - duty.expansion) * end.bore * end.warming;
    out.total_interference = out.thermal_interference + end.interference;
    const double pressure = bushing_pressure(duty, end, out.total_interference);

    const double outer = square(end.diameter);
    const double inner = square(end.bore);
    const double pin = square(end.pin_diameter);
    // At a pressure of 10 MPa, 40 mm outside and a 30 mm bore, the outer fibre gets 25.7 MPa and
    // the inner one 35.7, the difference being the pressure itself.
    out.outer_from_fit = quotient(2 * inner * pressure, outer - inner, out.outer_from_fit);
    out.inner_from_fit = quotient((outer + inner) * pressure, outer - inner, out.inner_from_fit);
    // The pin type changes only the pressure that is reported; the fibre stresses above rest on
    // the bushing's pressure for either type.
    if (end.pin_type == floating_pin) {
        out.fit_pressure = pressure;
    } else {
        out.fit_pressure = quotient(1000 * end.warming * out.total_interference * (outer - pin) * (inner - pin),
                                    2 * cube(end.pin_diameter) * (outer - inner), out.fit_pressure);
    }
}

/// Goes round the wall by whole degrees, from the top to the embedding.
void check_wall(const RodDuty& duty, const SmallEnd& end, const CurvedBeam& beam, SmallEndStrength& out) {
    // Infinite starting values let the first section replace them, and there is one even for an
    // embedding angle of 0.
    out.outer_from_tension = out.inner_from_tension = out.inner_from_compression = -HUGE_VAL;
    out.outer_from_compression = HUGE_VAL;
    // Declared outside the loop because the last section, at the embedding, is needed after it.
    FibreStresses pulled{};
    FibreStresses pushed{};
    // The top section's load is the same for every angle, so it is solved once.
    const SectionLoad pushed_top = top_load_under_compression(beam, out.compressive_force);
    for (int angle = 0; angle <= end.embedding_angle; ++angle) {
        const WallSection at(angle);
        pulled = fibre_stresses(beam, load_under_tension(beam, out.tensile_force, at));
        pushed = fibre_stresses(beam, load_under_compression(beam, out.compressive_force, pushed_top, at));
        out.outer_from_tension = std::max(out.outer_from_tension, pulled.outer);
        out.inner_from_tension = std::max(out.inner_from_tension, pulled.inner);
        out.outer_from_compression = std::min(out.outer_from_compression, pushed.outer);
        out.inner_from_compression = std::max(out.inner_from_compression, pushed.inner);
    }
    // Uses the stresses at the embedding, not the extremes found around the ring.
    out.embedding_max = out.outer_from_fit + pulled.outer;
    out.embedding_min = out.outer_from_fit + pushed.outer;

    // The wall is bent, but the method holds it to the lower fatigue limit of tension.
    Endurance material = duty.bending;
    material.fatigue_limit = duty.tension.fatigue_limit;
    // The threshold comes from the unchanged bending material, not from the copy with the lowered
    // limit.
    out.embedding_safety =
        safety_factor({out.embedding_max, out.embedding_min}, end.raisers, material, fatigue_threshold(duty.bending));
}

}  // namespace

SmallEndStrength check_small_end(const RodDuty& duty, const SmallEnd& end, const SmallEndStrength& previous) {
    SmallEndStrength out = previous;
    const CurvedBeam beam = wall_of(duty, end);
    check_horizontal_section(duty, end, beam, out);
    check_press_fit(duty, end, out);

    out.tensile_force = duty.rated().inertia_force(duty.piston_mass);
    // The inertia force is negative, so it relieves the gas force: 0.040 MN of gas and -0.010 MN
    // of inertia leave 0.030 MN.
    out.compressive_force = duty.peak_gas_force() + out.tensile_force;
    check_wall(duty, end, beam, out);

    const double pull = std::abs(out.tensile_force);
    const double stiffness = duty.elastic_modulus * beam.width * cube(beam.wall) / 12;
    out.pin_pressure = quotient(pull, 2 * beam.radius * beam.width, previous.pin_pressure);
    // Grows with the square of the angle's distance from 90 degrees: 0 at 90, and the same factor
    // of 900 at 60 and at 120.
    out.narrowing =
        quotient(pull * cube(2 * beam.radius) * square(end.embedding_angle - 90) / 1000, stiffness, previous.narrowing);
    return out;
}

}  // namespace enginecalc::strength
