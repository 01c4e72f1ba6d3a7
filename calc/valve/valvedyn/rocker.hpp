// The rocker: a bush and two tapering arms of I-section. Lengths are in mm.
#pragma once

namespace enginecalc::valve {

struct ArmSection {
    double top_width;      ///< b, of the flange
    double top_height;     ///< h
    double rib_height;     ///< h р
    double rib_width;      ///< a р
    double bottom_width;   ///< b ниж
    double bottom_height;  ///< h ниж

    double height() const { return top_height + rib_height + bottom_height; }
};

struct ArmSections {
    ArmSection tip;
    ArmSection root;  ///< at the bush
};

struct Rocker {
    double density;              ///< ρ, kg/m³
    double valve_arm;            ///< lк
    double tappet_arm;           ///< lт
    double bush_outer_diameter;  ///< d вт.к.н
    double bush_inner_diameter;  ///< d вт.к.в
    double bush_length;          ///< l вт.кор
    double toe_radius;           ///< of the cylinder that presses on the valve
    double toe_width;            ///< the length of its line of contact
    double boss_diameter;        ///< of the cylinder at the tappet's end
    double boss_height;          ///< h кор.ц
    double follower_radius;      ///< of a lever that rides on the cam; printed only
    double follower_width;       ///< printed only
    ArmSections valve_side;      ///< sections 1 and 2
    ArmSections tappet_side;     ///< sections 3 and 4
};

struct RockerMasses {
    double bush_mass;            ///< g
    double bush_inertia;         ///< J about the rocker's axis, kg·m²
    double toe_mass;             ///< g
    double toe_inertia;          ///< kg·m²
    double tappet_side_mass;     ///< with half the bush, g
    double tappet_side_inertia;  ///< kg·m²
    double mass;                 ///< of the whole rocker, g
    double inertia;              ///< kg·m²
};

RockerMasses weigh_rocker(const Rocker& rocker);

/// J in kg·m² of a mass in g at a radius in mm.
double point_inertia(double mass, double radius);

}  // namespace enginecalc::valve
