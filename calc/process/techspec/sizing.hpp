// Initial sizing: the displacement and stroke that give the required power.
#pragma once

namespace enginecalc::process {

struct Requirements {
    float compression_ratio;        ///< ε
    float required_power;           ///< Nп of the motor installation, kW
    float installation_efficiency;  ///< ηму
    float rated_speed;              ///< nн, 1/min
    float strokes;                  ///< τ, per cycle
    float heating_value;            ///< Hu, MJ/kg
    float effective_efficiency;     ///< ηe
    float ambient_pressure;         ///< p0, MPa
    float intake_pressure;          ///< pк, MPa
    float intake_temperature;       ///< Tк, K
    float gas_constant;             ///< Rв of air, J/(kg·K)
    float stoichiometric_air;       ///< l0, kg per kg of fuel
    float excess_air;               ///< α
    float volumetric_efficiency;    ///< ηv
    float cylinders;                ///< i
    float bore;                     ///< D, mm
    float loss_constant;            ///< a of the line pм = a + b·Cп, MPa
    float loss_slope;               ///< b, MPa per m/s
};

struct EngineSize {
    float rated_power;            ///< Neн, kW
    float litre_power;            ///< Nл, kW/l
    float torque;                 ///< Mк, N·m
    float fuel_consumption;       ///< ge, g/(kW·h)
    float charge_density;         ///< ρк, kg/m³
    float effective_pressure;     ///< pe, MPa
    float displacement;           ///< iVh, l, cut to two decimals
    float stroke;                 ///< S, mm, cut to one decimal
    float stroke_to_bore;         ///< K
    float piston_speed;           ///< Cп, mean, m/s
    float loss_pressure;          ///< pм, MPa
    float indicated_pressure;     ///< pi, MPa
    float mechanical_efficiency;  ///< ηм
    float indicated_efficiency;   ///< ηi
};

EngineSize size_engine(const Requirements& in);

}  // namespace enginecalc::process
