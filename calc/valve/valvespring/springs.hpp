// An outer and an optional inner valve spring, working side by side.
#pragma once

#include "calc/valve/drive.hpp"

namespace enginecalc::valve {

struct SpringDesign {
    Winding winding;
    double preload;         ///< P мин, with the valve closed, N
    double coil_gap;        ///< at full lift, mm
    double closure_factor;  ///< aс, the solid length of a coil in wire diameters
    double yield_stress;    ///< τт, in torsion, MPa
    double shear_modulus;   ///< G, MPa
};

struct SpringDuty {
    DesignChoices choices;
    double rated_speed;        ///< nн, 1/min
    double idle_speed;         ///< n х.х.макс, 1/min
    double moving_mass;        ///< of the drive, reduced to the valve, g
    double acceleration;       ///< j мин of the valve, negative, m/s²
    double lift;               ///< h кл.макс, mm
    double head_diameter;      ///< of the valve, mm
    double throat_diameter;    ///< mm
    double port_pressure;      ///< MPa
    double cylinder_pressure;  ///< MPa
    double outer_force;        ///< P макс of the outer spring, N; the inner one takes the rest
    SpringDesign outer;
    SpringDesign inner;
};

/// Lengths in mm, stresses (of torsion) in MPa. "Open" is at full lift, "closed" with the valve on its seat.
struct Spring {
    double open_force;         ///< P макс, N
    double rate;               ///< C, N/m
    double open_deflection;    ///< f макс
    double closed_deflection;  ///< f о

    double shape_factor;      ///< χ, for the curvature of the coil
    double open_stress;       ///< τ макс
    double closed_stress;     ///< τ мин
    double stress_amplitude;  ///< τа
    double mean_stress;       ///< τм
    double safety_factor;     ///< nτ, against yielding

    double mean_diameter;   ///< D of the coil
    double inner_diameter;  ///< D − d
    double outer_diameter;  ///< D + d
    double wire;            ///< d
    double working_coils;   ///< i раб
    double total_coils;     ///< i пол

    double free_pitch;     ///< t св, unloaded
    double free_length;    ///< L св
    double open_pitch;     ///< t
    double open_length;    ///< L мин
    double closed_pitch;   ///< tо
    double closed_length;  ///< Lо
    double solid_length;   ///< L сж, coil on coil
    double wire_length;    ///< developed

    double working_mass;     ///< of the working coils, g
    double frequency_ratio;  ///< the natural frequency over the camshaft's; not a number if the rate is negative
};

struct ValveSprings {
    double inertia_force;  ///< Pj, negative, N
    double gas_force;      ///< that would open the closed valve, N; the least preload
    double reserve;        ///< k, for the overspeed at idle
    double open_force;     ///< P макс, N

    // Of a spring preloaded by just the gas force.
    double rate;               ///< N/m
    double closed_deflection;  ///< mm
    double open_deflection;    ///< mm

    double preload;              ///< of both springs as designed, N
    double outer_open_share;     ///< of P макс
    double outer_preload_share;  ///< of the preload
    double frequency_ratio;      ///< of both springs together
    Spring outer;
    Spring inner;
};

ValveSprings calc_valve_springs(const SpringDuty& in);

}  // namespace enginecalc::valve
