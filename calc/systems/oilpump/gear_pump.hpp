// The gear pump of the lubrication system.
#pragma once

namespace enginecalc::systems {

struct OilPumpInput {
    double heat_to_oil;            ///< Qм at the rated regime, kJ/s
    double oil_heat_capacity;      ///< cм, kJ/(kg·K)
    double oil_density;            ///< ρм, kg/m³
    double oil_heating;            ///< Δtм in the engine, °C
    double delivery_reserve;       ///< Кд, the actual delivery over the circulating flow
    double volumetric_efficiency;  ///< ηн
    double drive_ratio;            ///< iпр, the crankshaft's speed over the gears'
    double gear_module;            ///< m, mm
    double teeth;                  ///< z
    double pressure_rise;          ///< Δp, MPa
    double mechanical_efficiency;  ///< ηм
    double rated_speed;            ///< n of the crankshaft, 1/min
};

struct OilPump {
    double circulating_flow;      ///< Vц, m³/s
    double actual_delivery;       ///< Vд, m³/s
    double theoretical_delivery;  ///< Vт, m³/s
    double pitch_diameter;        ///< Do, mm
    double outer_diameter;        ///< Dг, mm
    double tooth_height;          ///< h, mm
    double tooth_length;          ///< b, mm
    double gear_speed;            ///< nш, 1/min
    double tip_speed;             ///< Vг at the outer diameter, m/s
    double power;                 ///< Nн, kW
};

/// Sizes the pump for the oil flow that carries the engine's heat away.
OilPump size_oil_pump(const OilPumpInput& in);

}  // namespace enginecalc::systems
