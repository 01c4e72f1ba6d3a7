// The properties of air and coolant against the temperature t, °C.
#pragma once

#include "calc/systems/polynomial.hpp"

namespace enginecalc::systems {

/// °C. The fit of the air's viscosity falls to zero a little further down.
inline constexpr float coldest_air = -150;

/// Cв, J/(kg·K).
constexpr double air_heat_capacity(double t) {
    return polynomial(t, {999.56, 0.093});
}

/// λв, W/(m·K).
constexpr double air_conductivity(double t) {
    return polynomial(t, {2.43928, 0.007791, -1.879534e-6}) * 0.01;
}

/// νв, kinematic, m²/s.
constexpr double air_viscosity(double t) {
    return polynomial(t, {13.2144, 0.091691, 8.132e-5}) * 1e-6;
}

struct CoolantProperties {
    double conductivity;  ///< λж, W/(m·K)
    double viscosity;     ///< νж, kinematic, m²/s
};

/// A density of exactly 1024 kg/m³ selects antifreeze, whose properties are taken as constant; any other means water.
constexpr CoolantProperties coolant_properties(double density, double t) {
    if (density == 1024) return {.conductivity = 0.3, .viscosity = 1.25e-7};
    return {.conductivity = polynomial(t, {0.552736, 0.002454, -1.136e-5}),
            .viscosity = polynomial(t, {1.0111428, -0.0115357, 4.357e-5}) * 1e-6};
}

}  // namespace enginecalc::systems
