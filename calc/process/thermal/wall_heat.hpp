// Heat exchange between the gas and the walls, by Woschni's correlation.
#pragma once

#include "calc/process/thermal/cycle.hpp"

namespace enginecalc::process {

/// The gas velocity over the mean piston speed, with a valve open and with both closed.
inline constexpr double exchange_gas_velocity = 6.18;
inline constexpr double closed_gas_velocity = 2.28;

/// In m/s, where combustion has raised the pressure by `excess_pressure` Pa over the motored cycle's.
double fired_gas_velocity(const ThermalInput& in, const GasState& intake_end, double excess_pressure);

/// The heat in J that the gas takes from the walls in one degree, at the end of which it fills `volume` m³.
double wall_heat(const ThermalInput& in, const GasState& gas, double volume, double gas_velocity);

}  // namespace enginecalc::process
