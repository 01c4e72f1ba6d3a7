#include "calc/systems/centrifuge/rotor.hpp"

#include "calc/frame/units.hpp"

namespace enginecalc::systems {

Centrifuge steady_rotation(const CentrifugeInput& in) {
    constexpr int nozzles = 2;
    Centrifuge out;
    out.delivery = in.flow_share * in.circulating_flow;
    out.nozzle_area = mm2_to_m2(circle_area(in.nozzle_diameter));
    const double nominal_velocity = out.delivery / (nozzles * out.nozzle_area);

    // The jets' torque falls linearly with the speed, as the nozzles run away from them.
    const double arm = mm_to_m(in.nozzle_radius);
    const double mass_flow = in.oil_density * out.delivery;
    const double torque_at_rest = mass_flow * nominal_velocity / in.jet_contraction * arm;
    const double torque_fall_per_rpm = mass_flow * angular_speed(1) * square(arm);
    out.speed = (torque_at_rest - in.starting_torque) / (torque_fall_per_rpm + in.torque_slope);
    const double omega = angular_speed(out.speed);
    out.power = w_to_kw((in.starting_torque + in.torque_slope * out.speed) * omega);

    // The spinning oil supplies part of the pressure that the nozzles need.
    const double nozzle_pressure = in.oil_density * square(nominal_velocity / in.discharge_factor) / 2;
    const double spin_pressure = in.oil_density * square(omega) * (square(arm) - square(mm_to_m(in.axle_radius))) / 2;
    out.inlet_pressure = pa_to_mpa(nozzle_pressure - spin_pressure) / (1 - in.loss_factor);
    return out;
}

}  // namespace enginecalc::systems
