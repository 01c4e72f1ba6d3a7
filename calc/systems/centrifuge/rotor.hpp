// The oil centrifuge: a rotor turned by the reaction of two oil jets.
#pragma once

namespace enginecalc::systems {

struct CentrifugeInput {
    double circulating_flow;  ///< Vz, m³/s
    double oil_density;       ///< ρм, kg/m³
    double jet_contraction;   ///< E
    double nozzle_diameter;   ///< dс, mm
    double nozzle_radius;     ///< R, from the rotor's axis, mm
    double starting_torque;   ///< a of the resistance a + b·n, N·m
    double torque_slope;      ///< b, N·m per 1/min
    double axle_radius;       ///< r0, mm
    double discharge_factor;  ///< α of a nozzle
    double loss_factor;       ///< ψ, the share of the pressure lost on the way to the nozzles
    double flow_share;        ///< К, the share of the circulating oil that passes the centrifuge
};

struct Centrifuge {
    double delivery;        ///< Vрz, m³/s
    double nozzle_area;     ///< Fc, m²
    double speed;           ///< n, 1/min; negative if the jets cannot start the rotor
    double inlet_pressure;  ///< p1, MPa
    double power;           ///< Nz, kW
};

/// The state in which the jets' torque equals the resistance.
Centrifuge steady_rotation(const CentrifugeInput& in);

}  // namespace enginecalc::systems
