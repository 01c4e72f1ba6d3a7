// Heat exchange between the gas and the walls, by Woschni's correlation.
#pragma once

#include <cmath>

#include "calc/process/thermal/cycle.hpp"

namespace enginecalc::process {

/// The gas velocity over the mean piston speed, with a valve open and with both closed.
inline constexpr double exchange_gas_velocity = 6.18;
inline constexpr double closed_gas_velocity = 2.28;

/// In m/s, where combustion has raised the pressure by `excess_pressure` Pa over the motored cycle's.
double fired_gas_velocity(const ThermalInput& in, const GasState& intake_end, double excess_pressure);

/// The heat exchange of one engine, with what does not change from one degree to the next computed once.
class WallHeat {
public:
    explicit WallHeat(const ThermalInput& in);

    /// The heat in J that the gas takes from the walls in one degree, at the end of which it fills `volume` m³.
    double operator()(const GasState& gas, double volume, double gas_velocity) const;

private:
    const ThermalInput& in_;
    double bore_;         ///< m
    double bore_factor_;  ///< of the correlation
    double clearance_volume_;
    double piston_area_;
    double head_area_;
    double seconds_per_degree_;
};

inline double WallHeat::operator()(const GasState& gas, double volume, double gas_velocity) const {
    // α_w, W/(m²·K).
    const double transfer =
        819.5 * std::pow(pa_to_mpa(gas.pressure) * gas_velocity, 0.8) * bore_factor_ * std::pow(gas.temperature, -0.53);
    const double liner_area = 4 * (volume - clearance_volume_) / bore_;
    return transfer * seconds_per_degree_ *
           ((in_.liner_temperature - gas.temperature) * liner_area +
            (in_.head_temperature - gas.temperature) * head_area_ +
            (in_.piston_temperature - gas.temperature) * piston_area_);
}

}  // namespace enginecalc::process
