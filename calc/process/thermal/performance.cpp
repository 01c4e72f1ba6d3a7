/*
 * Turns a simulated cycle into engine figures: work is integrated from the pressure and volume
 * trace, then rated as pressures, powers, efficiencies and consumption, and the fuel's heat is
 * shared out among its sinks. calculate_working_process() drives the chain: combustion chemistry
 * first, then the cycle, the ratings and the heat balance. That order is binding, since the later
 * steps read what the earlier ones filled in. Cycle pressures enter in Pa and volumes in m³; the
 * results leave in the units named in the header.
 */
#include "calc/process/thermal/performance.hpp"

#include <cmath>

namespace enginecalc::process {
namespace {

/// Li in J, over the compression and expansion strokes; pumping counts among the mechanical losses.
double indicated_work(const Cycle& cycle) {
    double work = 0;
    // Trapezoids between neighbouring degrees: the loop starts at 181 to reach back to state 180
    // and ends on state 540, 360 steps in all. Volume shrinks up to 360, which makes the
    // compression terms negative.
    for (int angle = 181; angle <= 540; ++angle) {
        const GasState& from = cycle.states[angle - 1];
        const GasState& to = cycle.states[angle];
        work += (from.pressure + to.pressure) / 2 * (to.volume - from.volume);
    }
    return work;
}

Performance rate_engine(const ThermalInput& in, const Stoichiometry& stoichiometry, const Cycle& cycle) {
    const double work = indicated_work(cycle);
    const double air_per_fuel = stoichiometry.air_mass * in.excess_air;
    // Air and fuel share the trapped mass: at 15 kg of air per kg of fuel, one sixteenth of it is
    // fuel.
    const double fuel_dose = cycle.trapped_mass / (air_per_fuel + 1);
    // One cycle takes two revolutions, so 3000 rpm gives 25 cycles a second in each cylinder.
    const double cycles_per_second = in.speed / 120;

    Performance out;
    out.indicated_pressure = pa_to_mpa(work / in.swept_volume());
    out.indicated_efficiency = work / (1e6 * in.fuel.heating_value * fuel_dose);
    out.indicated_power = work * in.cylinders * cycles_per_second / 1000;
    out.indicated_torque = out.indicated_power * 9550 / in.speed;
    out.indicated_consumption = 3600 / in.fuel.heating_value / out.indicated_efficiency;

    out.loss_pressure = in.loss_constant + in.loss_slope * in.piston_speed();
    out.effective_pressure = out.indicated_pressure - out.loss_pressure;
    out.mechanical_efficiency = out.effective_pressure / out.indicated_pressure;
    out.effective_efficiency = out.indicated_efficiency * out.mechanical_efficiency;
    out.effective_power = out.indicated_power * out.mechanical_efficiency;
    out.effective_torque = out.indicated_torque * out.mechanical_efficiency;
    out.effective_consumption = out.indicated_consumption / out.mechanical_efficiency;

    // Friction cancels out here: effective consumption times effective power comes to the same
    // flow.
    out.fuel_flow = out.indicated_consumption * out.indicated_power / 1000;
    out.air_flow = air_per_fuel * out.fuel_flow;
    return out;
}

/// The enthalpy that the exhaust gas carries off beyond what the fresh charge brought, kJ per kg of fuel.
double exhaust_heat(const ThermalInput& in, const Stoichiometry& stoichiometry) {
    constexpr double zero_celsius = 273.16;
    const double inlet = in.inlet_temperature - zero_celsius;
    const double outlet = in.outlet_temperature - zero_celsius;
    // Mean molar isobaric heat capacities, kJ/(kmol·K).
    const double air_capacity = 20.6 + 0.002638 * inlet + 8.315;
    const double gas_capacity = 21.864 + 3.9e-3 * outlet - 1.8e-8 * square(outlet) + 8.315;
    return stoichiometry.products * gas_capacity * outlet - stoichiometry.fresh_mixture * air_capacity * inlet;
}

HeatBalance balance_heat(const ThermalInput& in, const Stoichiometry& stoichiometry, const Performance& performance) {
    const double fuel_per_second = performance.fuel_flow / 3600;
    const double heating_value = 1000 * in.fuel.heating_value;  // kJ/kg
    const double bore_in_cm = in.bore / 10;

    HeatBalance out;
    out.fuel = heating_value * fuel_per_second;
    out.work = performance.effective_power;
    out.coolant = in.coolant_factor * in.cylinders * std::pow(bore_in_cm, 2 * in.coolant_exponent + 1) *
                  std::pow(in.speed, in.coolant_exponent) * (1 - stoichiometry.unburnt_heat / heating_value) /
                  in.excess_air / 1000;
    out.exhaust = exhaust_heat(in, stoichiometry) * fuel_per_second;
    out.unburnt = stoichiometry.unburnt_heat * fuel_per_second;
    out.oil = out.fuel * in.oil_heat_share;
    // The remainder closes the balance, so it takes up the errors of the other terms and can fall
    // below zero.
    out.unaccounted = out.fuel - out.work - out.coolant - out.exhaust - out.unburnt - out.oil;
    return out;
}

}  // namespace

HeatBalance HeatBalance::in_percent() const {
    const double scale = 100 / fuel;
    return {100, work * scale, coolant * scale, exhaust * scale, unburnt * scale, oil * scale, unaccounted * scale};
}

WorkingProcess calculate_working_process(const ThermalInput& in) {
    const Stoichiometry stoichiometry = burn(in.fuel, in.excess_air);
    // The cycle is built in place: it is the largest part by far.
    WorkingProcess out{.stoichiometry = stoichiometry, .cycle = simulate_cycle(in, stoichiometry)};
    out.performance = rate_engine(in, out.stoichiometry, out.cycle);
    out.heat = balance_heat(in, out.stoichiometry, out.performance);
    return out;
}

}  // namespace enginecalc::process
