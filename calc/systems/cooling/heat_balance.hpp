// The temperatures in the radiator, and the flow sections that its heat asks for.
#pragma once

namespace enginecalc::systems {

struct CoolingTask {
    double heat;                   ///< Qж given to the coolant, kJ/s
    double coolant_heat_capacity;  ///< Cж, J/(kg·K)
    double coolant_density;        ///< ρж, kg/m³
    double coolant_velocity;       ///< wж in the tubes, m/s
    double coolant_inlet;          ///< tжвх, °C
    double coolant_drop;           ///< Δtж in the radiator, °C
    double air_velocity;           ///< wв, m/s
    double ambient_temperature;    ///< t0, °C
    double ambient_pressure;       ///< p0, MPa
    double gas_constant;           ///< Rв of air, J/(kg·K)
    double air_preheating;         ///< Δtм by the oil radiator, °C
    double air_heating;            ///< Δtв through the radiator, °C
};

struct HeatBalance {
    double air_inlet;          ///< tвх, °C
    double air_outlet;         ///< tвых, °C
    double air_mean;           ///< tвср, °C
    double air_density;        ///< ρв, kg/m³, cut to two decimals
    double air_heat_capacity;  ///< Cв, J/(kg·K)
    double coolant_outlet;     ///< tжвых, °C
    double coolant_mean;       ///< tжср, °C, cut to one decimal
    double temperature_head;   ///< Δt between the two means, °C
    double needed_section;     ///< Fжт for the coolant, m²
    double needed_front;       ///< Fфрт for the air, m²
};

HeatBalance heat_balance(const CoolingTask& task);

}  // namespace enginecalc::systems
