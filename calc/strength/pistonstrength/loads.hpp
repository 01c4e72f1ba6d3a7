// The forces on the piston, and what they do to its skirt, bosses and ring belt.
#pragma once

namespace enginecalc::strength {

/// Section x-x passes through the holes in the oil ring's groove.
struct PistonDuty {
    int material;  ///< a `PistonMaterial`
    int cooling;   ///< 1 by the cooling system, 2 by oil

    double rated_power;                ///< Neн, kW
    double cylinders;                  ///< i
    double bore;                       ///< D, mm
    double stroke;                     ///< S, mm
    double rod_ratio;                  ///< λ
    double rated_speed;                ///< n н, 1/min
    double torque_speed;               ///< n м, at maximum torque, 1/min
    double idle_speed;                 ///< n хх, the maximum, 1/min
    double rated_indicated_pressure;   ///< piн, MPa
    double torque_indicated_pressure;  ///< piм, MPa
    double idle_indicated_pressure;    ///< piхх, MPa
    double peak_pressure;              ///< pzд, at rated power, MPa
    double fuel_consumption;           ///< ge, g/(kW·h)
    double heating_value;              ///< Hu, MJ/kg
    double side_force;                 ///< Nmax, on the cylinder wall, kN

    double conductivity;      ///< λп, W/(m·K)
    double elastic_modulus;   ///< Eп, MPa
    double poisson_ratio;     ///< μ
    double expansion;         ///< α, 1/K
    double crown_heat_share;  ///< a, of the fuel's heat
    double clamping_factor;   ///< ζ of the crown's edge; only listed

    double height;             ///< H, mm
    double skirt_height;       ///< hю, mm
    double crown_thickness;    ///< δп, mm
    double head_wall;          ///< Sг, mm
    double ring_land;          ///< hп, the top one, mm
    double boss_length;        ///< lб, mm
    double pin_diameter;       ///< dп, mm
    double head_diameter;      ///< dгх, cold, mm
    double inner_diameter;     ///< di, mm
    double oil_holes;          ///< i мо
    double oil_hole_diameter;  ///< dмо, mm
    double section_area;       ///< Fxx, m²

    double group_mass;          ///< m пг, kg
    double mass_without_pin;    ///< m пбп, kg
    double mass_above_section;  ///< m xx, kg
};

/// At the firing top dead centre; positive towards the crankshaft.
struct PistonForces {
    double angular_speed;          ///< ω, rad/s
    double peak_pressure;          ///< pz, MPa
    double gas;                    ///< Pг, MN
    double inertia;                ///< Pj of the whole group, MN
    double inertia_above_section;  ///< MN
    double inertia_without_pin;    ///< MN
    double total;                  ///< Pг + Pj, MN
    double total_without_pin;      ///< MN
};

struct OperatingPoints {
    PistonForces rated;
    PistonForces torque;
    PistonForces idle;
};

struct PistonBodyStresses {
    double skirt_pressure;       ///< qю, on the cylinder wall, MPa
    double overall_pressure;     ///< q2, over the whole height, MPa
    double boss_pressure;        ///< qб, MPa
    double groove_diameter;      ///< dк, mm
    double section_compression;  ///< σсж in x-x from the gas force alone, MPa
    double section_tension;      ///< σр in x-x at maximum idle speed, MPa
    double land_shear;           ///< τ in the top ring land at maximum torque, MPa
    double land_bending;         ///< σи, MPa
    double land_combined;        ///< σсл, MPa
};

OperatingPoints piston_forces(const PistonDuty& in);

/// A part without area keeps its figures of `previous`.
PistonBodyStresses piston_body_stresses(const PistonDuty& in, const OperatingPoints& forces,
                                        const PistonBodyStresses& previous);

}  // namespace enginecalc::strength
