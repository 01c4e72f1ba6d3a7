// The connecting rod built from simple solids: its masses and its centre of mass.
#pragma once

namespace enginecalc::strength {

struct RodDrawing {
    int pin_type;    ///< a `PinType`
    double bore;     ///< D, mm
    double stroke;   ///< S, mm
    double density;  ///< ρш, kg/m³
    double length;   ///< lш, between the centres of the ends, mm

    double small_end_length;    ///< a, mm
    double small_end_diameter;  ///< dг, mm
    double bushing_wall;        ///< sв, mm
    double bushing_length;      ///< lвш, mm
    double bushing_density;     ///< ρв, kg/m³
    double pin_diameter;        ///< dп, mm
    double small_boss_length;   ///< aпг, mm
    double small_boss_width;    ///< cпг, mm
    double small_boss_height;   ///< hпг, mm

    double least_shank_depth;     ///< hш min of the I-section, at the small end, mm
    double greatest_shank_depth;  ///< hш max, at the big end, mm
    double middle_shank_depth;    ///< hш, mm
    double flange_thickness;      ///< tш, mm
    double flange_width;          ///< bш, mm
    double web_thickness;         ///< aш, mm

    double big_end_length;     ///< lк, mm
    double big_end_diameter;   ///< dк, mm
    double shell_length;       ///< lв, mm
    double shell_wall;         ///< sвш, mm
    double crankpin_diameter;  ///< dшш, mm
    double bolt_boss_radius;   ///< rб, mm
    double bolt_boss_height;   ///< lб, mm
    double bolt_diameter;      ///< dшб, mm
    double bolt_length;        ///< lшб, mm
    double bolt_spacing;       ///< Cб, mm
    double big_boss_length;    ///< aпк, mm
    double big_boss_height;    ///< hпк, mm
    double big_boss_width;     ///< sпк, mm

    double assumed_centre_ratio;  ///< lшк/lш that the dynamics assumed
    double assumed_mass;          ///< m шд that the dynamics assumed, kg

    double small_end_bore() const { return pin_diameter + 2 * bushing_wall; }
    double big_end_bore() const { return crankpin_diameter + 2 * shell_wall; }
};

struct RodMasses {
    double small_end_bore;     ///< dпг в, mm
    double big_end_bore;       ///< dкг в, mm
    double centre_distance;    ///< lшк, of the centre of mass from the big end's centre, mm
    double centre_ratio;       ///< lшк/lш
    double small_end;          ///< m пгш, kg
    double bushing;            ///< m вт, kg
    double small_boss;         ///< m ппг, kg
    double shank;              ///< m ст, kg
    double big_end;            ///< m кг, kg
    double shell;              ///< m кп, kg
    double bolt_bosses;        ///< m пб, kg
    double big_boss;           ///< m пкг, kg
    double group;              ///< m ш, kg
    double small_end_top;      ///< m вг, above the pin axis, kg
    double above_mid_section;  ///< m шс, kg
    double cap;                ///< m крш, kg
    double at_piston;          ///< m шп, the reciprocating share, kg
    double assumed_at_piston;  ///< m шп of the assumed rod, kg
    double at_crank;           ///< m шк, the rotating share, kg
    double assumed_at_crank;   ///< m шк of the assumed rod, kg
};

/// A rod without volume or length keeps the centre of mass of `previous`.
RodMasses rod_masses(const RodDrawing& in, const RodMasses& previous);

}  // namespace enginecalc::strength
