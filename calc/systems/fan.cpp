/*
 * Works out a fan's duty from its design, the engine's speed and the radiator's air path and drag.
 * Speed comes first, because flow and power both build on it; the power then gives the pressure.
 */
#include "calc/systems/fan.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/systems/fluids.hpp"

namespace enginecalc::systems {

FanDuty fan_duty(const FanDesign& fan, const RatedPoint& engine, const AirPath& path, double drag) {
    constexpr double horsepower_per_kw = 1.36;
    constexpr double network_over_radiator = 2.2;
    const bool has_drive = fan.drive_ratio != 0;
    const double tip_radius = mm_to_m(fan.diameter) / 2;
    const double hub_radius = mm_to_m(fan.hub_diameter) / 2;
    const double all_blades_width = fan.blades * mm_to_m(fan.blade_width);
    const double sine = std::sin(radians(fan.blade_angle));
    const double cosine = std::cos(radians(fan.blade_angle));

    FanDuty out;
    out.speed = has_drive ? engine.speed * fan.drive_ratio : engine.speed;
    out.tip_speed = angular_speed(out.speed) * tip_radius;
    const double swept_area = mm2_to_m2(ring_area(fan.diameter, fan.hub_diameter));
    // The root of sine times cosine peaks at 45° and vanishes at 0° and 90°; past 90° it would be
    // NaN.
    out.air_flow = std::sqrt(sine * cosine) * swept_area * all_blades_width * out.speed / 60 * fan.efficiency;

    const double horsepower = square(sine) * (std::pow(tip_radius, 4) - std::pow(hub_radius, 4)) * cube(out.speed) *
                              all_blades_width / 2090000;
    out.power = horsepower / horsepower_per_kw;
    out.power_share = has_drive ? 100 * out.power / engine.power : 0;

    out.Vvt = path.velocity * path.frontal_area;
    // Divides by the radiator's flow, not the fan's, so velocity and frontal area must be
    // non-zero: 0.6 × 2000 W / 2 m³/s = 600 Pa.
    out.pressure = fan.efficiency * kw_to_w(out.power) / out.Vvt;
    out.network_resistance = network_over_radiator * drag * path.density * square(path.velocity) / 2;
    out.air_viscosity = air_viscosity(path.mean_temperature);
    return out;
}

}  // namespace enginecalc::systems
