// The big end's cap and its bolts, under the inertia forces at maximum idle speed.
#pragma once

#include "calc/strength/rodstrength/rod_duty.hpp"

namespace enginecalc::strength {

struct BigEnd {
    double reciprocating_mass;  ///< m шп, the rod's share at the piston, kg
    double rotating_mass;       ///< m шк, its share at the crank, kg
    double cap_mass;            ///< m кр, kg
    double length;              ///< lк, mm
    double crankpin_diameter;   ///< dшш, mm
    double shell_wall;          ///< tв, mm
    double bolt_spacing;        ///< Сб, mm

    double bore() const { return crankpin_diameter + 2 * shell_wall; }
};

struct CapStrength {
    double force;            ///< Pjр кг, negative as it pulls, MN
    double section_modulus;  ///< Wиз, m³
    double stress;           ///< σи, MPa
    double narrowing;        ///< Δкг of the bore, mm
};

struct RodBolts {
    double preload_factor;    ///< m шб, preload to working load
    double count;             ///< iб
    double diameter;          ///< dб, nominal, mm
    double waist_diameter;    ///< dмб, the least of the smooth part, mm
    double pitch;             ///< tб, mm
    double joint_compliance;  ///< Кш of the clamped parts, m/MN
    double bolt_compliance;   ///< Кб, m/MN
    Endurance material;
    StressRaisers thread;
    StressRaisers waist;
};

struct BoltStrength {
    double load_factor;    ///< χ, the share of the working load that reaches the bolt
    double thread_max;     ///< σ'max at the thread's root, MPa
    double thread_min;     ///< σ'min, MPa
    double waist_max;      ///< σmax in the smooth part, MPa
    double waist_min;      ///< σmin, MPa
    double thread_safety;  ///< n'σ
    double waist_safety;   ///< nσ
};

CapStrength check_cap(const RodDuty& duty, const BigEnd& end, const CapStrength& previous);

/// `cap_force` is in MN.
BoltStrength check_bolts(const RodBolts& bolts, double cap_force, const BoltStrength& previous);

}  // namespace enginecalc::strength
