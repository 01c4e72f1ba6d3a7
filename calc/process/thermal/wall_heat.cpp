#include "calc/process/thermal/wall_heat.hpp"

#include <algorithm>
#include <cmath>

namespace enginecalc::process {

double fired_gas_velocity(const ThermalInput& in, const GasState& intake_end, double excess_pressure) {
    const double stirring =
        0.00324 * in.swept_volume() * intake_end.temperature / (intake_end.pressure * intake_end.volume);
    // Until the fuel gives its heat, the pressure may fall short of the motored one.
    return std::max(closed_gas_velocity * in.piston_speed() + stirring * excess_pressure, 0.0);
}

double wall_heat(const ThermalInput& in, const GasState& gas, double volume, double gas_velocity) {
    const double bore = mm_to_m(in.bore);
    // α_w, W/(m²·K).
    const double transfer = 819.5 * std::pow(pa_to_mpa(gas.pressure) * gas_velocity, 0.8) * std::pow(bore, -0.2) *
                            std::pow(gas.temperature, -0.53);
    const double liner_area = 4 * (volume - in.clearance_volume()) / bore;
    const double head_area = (in.chamber_ratio - 1) * in.piston_area();
    return transfer * in.seconds_per_degree() *
           ((in.liner_temperature - gas.temperature) * liner_area +
            (in.head_temperature - gas.temperature) * head_area +
            (in.piston_temperature - gas.temperature) * in.piston_area());
}

}  // namespace enginecalc::process
