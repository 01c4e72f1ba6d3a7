// The drive of one valve, from the tappet up: its geometry, and its mass as the valve spring feels it.
#pragma once

#include "calc/valve/valvedyn/push_rod.hpp"
#include "calc/valve/valvedyn/rocker.hpp"
#include "calc/valve/valvedyn/valve_group.hpp"

namespace enginecalc::valve {

/// Lengths in mm, angles in degrees; x is horizontal and y vertical, from the cam's axis.
struct DriveLayout {
    double rocker_x;           ///< of the rocker's axis
    double rocker_y;           ///< of the same
    double valve_x;            ///< of the centre of the valve's plate
    double valve_y;            ///< of the same
    double stem_protrusion;    ///< of the valve's end above the plane of the rocker's axis
    double contact_radius;     ///< rк of the rocker's cylindrical surface
    double rod_foot_distance;  ///< from the cam's axis to the centre of the push rod's lower head
    double tappet_tilt;        ///< θ₀, from the vertical
    double arm_tilt;           ///< η₀ of the tappet-side arm, from the horizontal
};

struct ValveTrain {
    DesignChoices choices;
    DriveLayout layout;
    PoppetValve valve;
    Winding outer_spring;
    Winding inner_spring;
    Retainer retainer;
    GuideCup cup;
    Rocker rocker;
    PushRod rod;
    Tappet tappet;
};

/// Angles in degrees, masses in g. Where the parts cannot be put together, a length or an angle is not a number.
struct ValveTrainDynamics {
    double rocker_ratio;         ///< i = lк/lт
    double arm_to_valve_angle;   ///< ζ₀
    double arm_to_tappet_angle;  ///< η₀
    double cam_to_rocker_angle;  ///< φ₀, from the horizontal
    double closed_angle;         ///< αо of the rocker, at the start of the lift
    double open_angle;           ///< αh, at full lift

    ValveBody valve;
    RockerMasses rocker;
    PushRodMasses rod;
    double outer_spring_mass;  ///< m нар.пр
    double inner_spring_mass;  ///< m внут.пр
    double springs_mass;       ///< m сум.пр
    double retainer_mass;      ///< m тар.з, with the lock
    double cup_mass;           ///< m ст
    double tappet_length;      ///< mm
    double tappet_mass;        ///< m тол

    // The masses that would have the same kinetic energy at the valve's speed.
    double reduced_springs;  ///< m пр./кл
    double reduced_rocker;   ///< m кор./кл
    double reduced_rod;      ///< m шт./кл
    double reduced_tappet;   ///< m тол./кл
    double reduced_mass;     ///< of the whole drive
};

ValveTrainDynamics calc_valve_dynamics(const ValveTrain& in);

}  // namespace enginecalc::valve
