/*
 * Finds the gas and inertia forces at three operating points, then turns them into pressures and
 * stresses in the piston body. The forces must come first, as the second step takes the gas force
 * and peak pressure from them. Forces are in MN and areas in m², so their quotient is in MPa.
 */
#include "calc/strength/pistonstrength/loads.hpp"

#include <cmath>

#include "calc/strength/piston_group.hpp"
#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

/// The peak pressure is taken to vary with the mean indicated pressure.
PistonForces forces_at(const PistonDuty& in, double speed, double indicated_pressure) {
    const Reciprocation motion{in.stroke, in.rod_ratio, speed};
    PistonForces out;
    out.angular_speed = angular_speed(speed);
    // With 12 MPa at a rated 1.5 MPa, an indicated 1.8 MPa gives 14.4 MPa. The rated pressure must
    // not be zero.
    out.peak_pressure = in.peak_pressure * indicated_pressure / in.rated_indicated_pressure;
    out.gas = out.peak_pressure * mm2_to_m2(circle_area(in.bore));
    out.inertia = motion.inertia_force(in.group_mass);
    out.inertia_above_section = motion.inertia_force(in.mass_above_section);
    out.inertia_without_pin = motion.inertia_force(in.mass_without_pin);
    out.total = out.gas + out.inertia;
    out.total_without_pin = out.gas + out.inertia_without_pin;
    return out;
}

}  // namespace

OperatingPoints piston_forces(const PistonDuty& in) {
    return {.rated = forces_at(in, in.rated_speed, in.rated_indicated_pressure),
            .torque = forces_at(in, in.torque_speed, in.torque_indicated_pressure),
            .idle = forces_at(in, in.idle_speed, in.idle_indicated_pressure)};
}

PistonBodyStresses piston_body_stresses(const PistonDuty& in, const OperatingPoints& forces,
                                        const PistonBodyStresses& previous) {
    // Starting from the old figures lets a skipped branch below keep them.
    PistonBodyStresses out = previous;
    const double side_force = kn_to_n(in.side_force);
    out.skirt_pressure = quotient(side_force, in.skirt_height * in.head_diameter, previous.skirt_pressure);
    out.overall_pressure = quotient(side_force, in.height * in.bore, previous.overall_pressure);
    out.boss_pressure = quotient(forces.rated.total_without_pin, mm2_to_m2(2 * in.boss_length * in.pin_diameter),
                                 previous.boss_pressure);
    out.groove_diameter = in.inner_diameter + 2 * in.head_wall;

    // Both stresses are renewed together or not at all.
    if (in.section_area != 0 && forces.idle.inertia_above_section != 0) {
        out.section_compression = forces.rated.gas / in.section_area;
        out.section_tension = std::abs(forces.idle.inertia_above_section) / in.section_area;
    }
    if (in.ring_land != 0) {
        // The land is an annular plate, clamped at the groove's bottom.
        const double slenderness = in.bore / in.ring_land;
        // A bore of 100 mm and a land of 5 mm give a slenderness of 20; at 10 MPa the shear is
        // 6.28, the bending 18 and the combined stress about 21.9 MPa.
        out.land_shear = 0.0314 * forces.torque.peak_pressure * slenderness;
        out.land_bending = 0.0045 * forces.torque.peak_pressure * square(slenderness);
        out.land_combined = std::hypot(out.land_bending, 2 * out.land_shear);
    }
    return out;
}

}  // namespace enginecalc::strength
