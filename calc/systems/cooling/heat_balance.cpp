/*
 * Derives the mean temperatures of air and coolant, and from them the passage areas that let
 * either stream carry the heat at its given velocity. The steps build on one another: the mean air
 * temperature sets the density, and the density sets the front.
 */
#include "calc/systems/cooling/heat_balance.hpp"

#include "calc/frame/cut.hpp"
#include "calc/frame/units.hpp"
#include "calc/systems/fluids.hpp"

namespace enginecalc::systems {

HeatBalance heat_balance(const CoolingTask& task) {
    HeatBalance out;
    out.air_inlet = task.ambient_temperature + task.air_preheating;
    out.air_outlet = out.air_inlet + task.air_heating;
    out.air_mean = (out.air_inlet + out.air_outlet) / 2;
    out.air_density = cut_to_decimals(mpa_to_pa(task.ambient_pressure) / task.gas_constant / (out.air_mean + 273), 2);
    out.air_heat_capacity = air_heat_capacity(out.air_mean);

    out.coolant_outlet = task.coolant_inlet - task.coolant_drop;
    out.coolant_mean = cut_to_decimals((task.coolant_inlet + out.coolant_outlet) / 2, 1);
    out.temperature_head = out.coolant_mean - out.air_mean;

    // Each stream carries the whole heat.
    const double heat = kw_to_w(task.heat);
    // With 100000 W, 0.8 m/s, 1000 kg/m³, 4000 J/(kg·K) and a drop of 10 °C this gives 0.003125
    // m².
    out.needed_section =
        heat / (task.coolant_velocity * task.coolant_density * task.coolant_heat_capacity * task.coolant_drop);
    out.needed_front = heat / (task.air_velocity * out.air_density * out.air_heat_capacity * task.air_heating);
    return out;
}

}  // namespace enginecalc::systems
