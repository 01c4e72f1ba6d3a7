/*
 * Runs the piston strength calculation: it reads the duty by identifier, computes the forces, the
 * crown and the body, stores the results and prints the report. The binding tables tie identifiers
 * to fields, and longer series are written by counting identifiers up from a first number. The
 * earlier body results are read before the new ones are written, because they stand in for figures
 * that cannot be computed.
 */
#include "calc/frame/calculation.hpp"
#include "calc/strength/pistonstrength/tables.hpp"

namespace enginecalc::strength {
namespace {

// The bore and the rated indicated pressure must be positive, and there must be at least one
// cylinder, because the calculation divides by them.
constexpr Binding<PistonDuty> inputs[] = {
    {"DA0004", &PistonDuty::material, whole(1, 2)},
    {"DA0006", &PistonDuty::cooling, whole(1, 2)},
    {"BA0069", &PistonDuty::rated_power},
    {"AB0015", &PistonDuty::cylinders, whole(1, most_cylinders)},
    {"AB0016", &PistonDuty::bore, positive},
    {"AB0026", &PistonDuty::stroke, non_negative},
    {"DA0001", &PistonDuty::rod_ratio, non_negative},
    {"AB0004", &PistonDuty::rated_speed, non_negative},
    {"BA0295", &PistonDuty::torque_speed, non_negative},
    {"BA0595", &PistonDuty::idle_speed, non_negative},
    {"BA0066", &PistonDuty::rated_indicated_pressure, positive},
    {"BA0366", &PistonDuty::torque_indicated_pressure},
    {"BA0666", &PistonDuty::idle_indicated_pressure},
    {"BA0047", &PistonDuty::peak_pressure, non_negative},
    {"AB0022", &PistonDuty::fuel_consumption, non_negative},
    {"AB0006", &PistonDuty::heating_value, non_negative},
    {"DE0010", &PistonDuty::side_force},
    {"DE0005", &PistonDuty::conductivity, non_negative},
    {"DE0006", &PistonDuty::elastic_modulus, non_negative},
    {"DE0007", &PistonDuty::poisson_ratio},
    {"DD0005", &PistonDuty::expansion},
    {"DE0008", &PistonDuty::crown_heat_share, non_negative},
    {"DE0009", &PistonDuty::clamping_factor},
    {"DD0016", &PistonDuty::height, non_negative},
    {"DD0018", &PistonDuty::skirt_height, non_negative},
    {"DD0021", &PistonDuty::crown_thickness, non_negative},
    {"DD0022", &PistonDuty::head_wall, non_negative},
    {"DD0026", &PistonDuty::ring_land, non_negative},
    {"DD0035", &PistonDuty::boss_length, non_negative},
    {"DD0038", &PistonDuty::pin_diameter, non_negative},
    {"DD0048", &PistonDuty::head_diameter, non_negative},
    {"DD0057", &PistonDuty::inner_diameter, non_negative},
    {"DD0030", &PistonDuty::oil_holes},
    {"DD0031", &PistonDuty::oil_hole_diameter},
    {"DD0070", &PistonDuty::section_area, non_negative},
    {"DD0067", &PistonDuty::group_mass, non_negative},
    {"DD0068", &PistonDuty::mass_without_pin, non_negative},
    {"DD0069", &PistonDuty::mass_above_section, non_negative},
};

constexpr Binding<CrownStresses> crown_results[] = {
    {"DE0030", &CrownStresses::heat_flux},
    {"DE0031", &CrownStresses::heated_wall_height},
};

// Used in both directions: to read the earlier figures and to write the new ones.
constexpr Binding<PistonBodyStresses> body_results[] = {
    {"DE0080", &PistonBodyStresses::skirt_pressure},      {"DE0081", &PistonBodyStresses::overall_pressure},
    {"DE0082", &PistonBodyStresses::boss_pressure},       {"DE0083", &PistonBodyStresses::groove_diameter},
    {"DE0084", &PistonBodyStresses::section_compression}, {"DE0085", &PistonBodyStresses::section_tension},
    {"DE0086", &PistonBodyStresses::land_shear},          {"DE0087", &PistonBodyStresses::land_bending},
    {"DE0088", &PistonBodyStresses::land_combined},
};

/// Each operating point has a run of identifiers, and so has each point of the crown.
constexpr int first_of_rated = 11;
// The rated forces take 11 to 16 and DE0017 is written on its own, so this run covers 18 to 23.
constexpr int first_of_torque = 18;
// Six values end at 29; 30 and 31 belong to crown_results.
constexpr int first_of_idle = 24;
// Four points of twelve values take 32 to 79, just short of DE0080 in body_results.
constexpr int first_of_crown = 32;

// Advances the caller's number, so a following call goes on where this one stopped. The order of
// the values decides their identifiers.
void write_from(Run& run, int& number, std::initializer_list<double> values) {
    for (double value : values) run.write_value(numbered("DE%04d", number++), value);
}

// The number is a copy here, so the constants of the caller stay as they are. Adding a seventh
// value would run into the next identifiers.
void write_forces(Run& run, int number, const PistonForces& forces) {
    write_from(run, number,
               {forces.angular_speed, forces.gas, forces.inertia, forces.inertia_above_section,
                forces.inertia_without_pin, forces.total});
}

// One counter runs through all the points: the first starts at 32, the second at 44.
void write_crown(Run& run, const CrownStresses& crown) {
    run.write(crown_results, crown);
    for (int number = first_of_crown; const PointStresses& at : crown.points) {
        write_from(run, number,
                   {at.radial_mechanical, at.radial_from_radial_drop, at.radial_from_axial_drop, at.radial,
                    at.tangential_mechanical, at.tangential_from_radial_drop, at.tangential_from_axial_drop,
                    at.tangential, at.greatest_principal, at.middle_principal, at.least_principal, at.equivalent});
    }
}

// The inner diameter is checked before any computing, since the crown divides by the difference of
// the squared head and inner diameters. With a zero head that difference is minus the inner
// square, so a positive inner diameter is enough.
void pistonstrength(Run& run) {
    const PistonDuty in = run.read(inputs);
    // A head of zero diameter only skips the skirt pressure.
    require_member(inputs, in, &PistonDuty::inner_diameter, in.head_diameter == 0 ? positive : below(in.head_diameter));

    const OperatingPoints forces = piston_forces(in);
    const CrownStresses crown = crown_stresses(in);
    const PistonBodyStresses body = piston_body_stresses(in, forces, run.read(body_results));

    write_forces(run, first_of_rated, forces.rated);
    run.write_value("DE0017", forces.rated.total_without_pin);
    write_forces(run, first_of_torque, forces.torque);
    write_forces(run, first_of_idle, forces.idle);
    write_crown(run, crown);
    run.write(body_results, body);
    report_piston_strength(run.report(), in, forces, crown, body);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    // The result of run_calculation becomes the exit code of the program.
    return enginecalc::run_calculation("pistonstrength", enginecalc::strength::pistonstrength, argc, argv);
}
