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

WallHeat::WallHeat(const ThermalInput& in)
    : in_(in),
      bore_(mm_to_m(in.bore)),
      bore_factor_(std::pow(bore_, -0.2)),
      clearance_volume_(in.clearance_volume()),
      piston_area_(in.piston_area()),
      head_area_((in.chamber_ratio - 1) * piston_area_),
      seconds_per_degree_(in.seconds_per_degree()) {}

}  // namespace enginecalc::process
