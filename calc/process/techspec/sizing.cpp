/*
 * Sizes an engine in one pass from power to displacement, stroke and the losses that follow from
 * them. The order of the steps matters, since each formula reads results set above it.
 */
#include "calc/process/techspec/sizing.hpp"

#include "calc/frame/cut.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::process {

EngineSize size_engine(const Requirements& in) {
    constexpr double mm3_per_litre = 1e6;
    EngineSize out;
    out.rated_power = in.required_power / in.installation_efficiency;
    // 9550 is 60000 / 2π rounded: 100 kW at 5000 1/min gives 191 N·m.
    out.torque = out.rated_power * 9550.0 / in.rated_speed;
    out.fuel_consumption = 3600.0 / in.heating_value / in.effective_efficiency;

    // The useful work of the fuel that a unit of displacement has the air to burn.
    out.charge_density = mpa_to_pa(in.intake_pressure) / in.gas_constant / in.intake_temperature;
    out.effective_pressure = double{in.heating_value} / in.stoichiometric_air * in.effective_efficiency /
                             in.excess_air * in.volumetric_efficiency * out.charge_density;
    out.litre_power = double{out.effective_pressure} * in.rated_speed / 30 / in.strokes;

    // Everything below uses the cut value: 1.4949 l becomes 1.49 l, and with four cylinders of 76
    // mm the stroke of 82.11 mm becomes 82.1 mm.
    out.displacement = cut_to_decimals(out.rated_power / out.litre_power, 2);
    out.stroke = cut_to_decimals(out.displacement * mm3_per_litre / in.cylinders / circle_area(in.bore), 1);
    out.stroke_to_bore = out.stroke / in.bore;

    // Friction grows with the mean piston speed.
    out.piston_speed = mm_to_m(out.stroke) * in.rated_speed / 30;
    out.loss_pressure = in.loss_constant + in.loss_slope * out.piston_speed;
    out.indicated_pressure = out.effective_pressure + out.loss_pressure;
    out.mechanical_efficiency = out.effective_pressure / out.indicated_pressure;
    // The effective efficiency already includes friction, so dividing it out gives 0.3 / 0.8 =
    // 0.375.
    out.indicated_efficiency = in.effective_efficiency / out.mechanical_efficiency;
    return out;
}

}  // namespace enginecalc::process
