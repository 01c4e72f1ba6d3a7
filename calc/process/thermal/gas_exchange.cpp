#include "calc/process/thermal/gas_exchange.hpp"

#include <algorithm>
#include <cmath>

#include "calc/frame/curve.hpp"

namespace enginecalc::process {
namespace {

/// ψ of isentropic flow, at a ratio of the downstream to the upstream pressure.
double flow_function(double k, double pressure_ratio) {
    const double density_ratio = std::pow(pressure_ratio, 1 / k);
    return std::sqrt(2 * k / (k - 1) * density_ratio * (density_ratio - pressure_ratio));
}

double critical_pressure_ratio(double k) {
    return std::pow(2 / (k + 1), k / (k - 1));
}

/// The critical ratio falls as k rises, from e^-0.5 = 0.6065 as k nears 1; from k = 1.1 on it is at most 0.5847.
constexpr double least_choking_exponent = 1.1;
constexpr double most_critical_ratio = 0.59;

/// Whether the flow out of a cylinder at `pressure` Pa, no less than the pipe's, is sure not to be choked: the
/// critical pressure then lies below the pipe's, which the throat has, and need not be computed.
bool is_surely_subcritical(double pressure, double k, double pipe_pressure) {
    return k >= least_choking_exponent && most_critical_ratio * pressure <= pipe_pressure;
}

/// In kg/(m²·s).
double mass_flux(const Reservoir& upstream, double downstream_pressure, double k) {
    return std::sqrt(upstream.pressure * upstream.density) * flow_function(k, downstream_pressure / upstream.pressure);
}

/// The intake valve's flow area is taken 5 % larger, the exhaust valve's as it is.
constexpr double intake_area_allowance = 1.05;
constexpr double exhaust_area_allowance = 1;

Reservoir pipe(const Mixture& mixture, double burnt, double pressure, double temperature) {
    return {pressure, mixture_properties(mixture, burnt, temperature).density(pressure, temperature)};
}

}  // namespace

GasExchange::GasExchange(const ThermalInput& in, const Mixture& mixture)
    : intake_pipe_(pipe(mixture, 0, mpa_to_pa(in.intake_pressure), in.intake_temperature)),
      exhaust_pipe_(pipe(mixture, 1, mpa_to_pa(in.exhaust_pressure), in.residual_temperature)),
      fresh_exponent_(charge_adiabatic_exponent(in.intake_temperature)),
      seconds_per_degree_(in.seconds_per_degree()),
      intake_sections_(in.intake_valve, intake_area_allowance),
      exhaust_sections_(in.exhaust_valve, exhaust_area_allowance) {}

double GasExchange::exhaust_flow(const FlowSection& valve, const Reservoir& cylinder, double exponent) const {
    const double time_area = valve.area * seconds_per_degree_;
    if (cylinder.pressure < exhaust_pipe_.pressure) {
        return -mass_flux(exhaust_pipe_, cylinder.pressure, exponent) * valve.inflow_coefficient * time_area;
    }
    // The blow-down is choked.
    const double throat_pressure =
        is_surely_subcritical(cylinder.pressure, exponent, exhaust_pipe_.pressure)
            ? exhaust_pipe_.pressure
            : std::max(exhaust_pipe_.pressure, critical_pressure_ratio(exponent) * cylinder.pressure);
    return mass_flux(cylinder, throat_pressure, exponent) * valve.outflow_coefficient * time_area;
}

double GasExchange::intake_flow(const FlowSection& valve, const Reservoir& cylinder, double exponent) const {
    const double time_area = valve.area * seconds_per_degree_;
    if (intake_pipe_.pressure < cylinder.pressure) {
        return -mass_flux(cylinder, intake_pipe_.pressure, exponent) * valve.outflow_coefficient * time_area;
    }
    return mass_flux(intake_pipe_, cylinder.pressure, exponent) * valve.inflow_coefficient * time_area;
}

}  // namespace enginecalc::process
