#include "calc/systems/oil_film.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/systems/bearing_fits.hpp"

namespace enginecalc::systems {

OilFilm oil_film(const Bearing& bearing, const JournalDuty& duty, double viscosity) {
    constexpr double micrometres_per_mm = 1e3;
    const double omega = angular_speed(duty.speed);
    const double psi = bearing.relative_clearance;
    const double lambda = bearing.length / bearing.diameter;
    const double projected_area = bearing.diameter * bearing.length;
    const double half_l_d2 = mm3_to_m3(projected_area * bearing.diameter) / 2;
    // The scale of the pressure that the turning journal builds up in the film, MPa.
    const double wedge_pressure = viscosity * omega / square(psi);

    OilFilm out;
    out.viscosity = viscosity;
    out.clearance = psi * bearing.diameter;
    out.mean_pressure = kn_to_n(duty.Rhhsr) / projected_area;
    out.loop_pressure = kn_to_n(duty.Rhhsr1) / projected_area;
    out.peak_pressure = kn_to_n(duty.Rhhmax) / projected_area;

    // The mean load sets the heat that friction makes...
    out.load_factor = out.mean_pressure / wedge_pressure;
    out.eccentricity = polinom_F(out.load_factor, lambda);
    out.friction_factor = polinom_ksi(out.eccentricity, lambda);
    const double friction_torque = out.friction_factor * mpa_to_pa(viscosity) * omega * half_l_d2 / psi;
    out.friction_heat = w_to_kw(friction_torque * omega);

    // ...and the oil that takes it away, whose mean temperature lies midway between inlet and outlet.
    out.end_flow_factor = polinom_qt(out.eccentricity, lambda);
    out.feed_factor = polinom_betta(out.eccentricity);
    out.feed_flow_factor = out.feed_factor * bearing.feed_pressure / wedge_pressure / square(lambda);
    out.oil_flow = (out.feed_flow_factor + out.end_flow_factor) * psi * omega * half_l_d2;
    out.temperature_rise = 2 * (bearing.film_temperature - bearing.inlet_temperature);
    out.removed_heat = bearing.oil_heat_capacity * bearing.oil_density * out.oil_flow * out.temperature_rise;
    out.heat_imbalance = 100 * std::abs(1 - out.removed_heat / out.friction_heat);

    // The film is thinnest under the sustained high loads; the peak is too brief to squeeze it out.
    out.loop_load_factor = out.loop_pressure / wedge_pressure;
    out.loop_eccentricity = polinom_F(out.loop_load_factor, lambda);
    const double least_gap = out.clearance / 2 * (1 - out.loop_eccentricity);
    out.least_thickness = least_gap * micrometres_per_mm;
    out.safety_factor = least_gap / (bearing.shell_roughness + bearing.shaft_roughness);
    return out;
}

}  // namespace enginecalc::systems
