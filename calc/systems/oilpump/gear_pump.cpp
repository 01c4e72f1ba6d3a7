/*
 * Sizes a gear oil pump in one pass: the heat to carry off sets the oil flow, the flow sets the
 * power, and the gear's module, teeth and speed then fix how long the teeth must be.
 */
#include "calc/systems/oilpump/gear_pump.hpp"

#include "calc/frame/units.hpp"

namespace enginecalc::systems {

OilPump size_oil_pump(const OilPumpInput& in) {
    OilPump out;
    out.circulating_flow = in.heat_to_oil / (in.oil_density * in.oil_heat_capacity * in.oil_heating);
    out.actual_delivery = in.delivery_reserve * out.circulating_flow;
    out.theoretical_delivery = out.actual_delivery / in.volumetric_efficiency;
    out.power = w_to_kw(out.theoretical_delivery * mpa_to_pa(in.pressure_rise) / in.mechanical_efficiency);

    out.pitch_diameter = in.gear_module * in.teeth;
    out.tooth_height = 2 * in.gear_module;
    out.outer_diameter = out.pitch_diameter + out.tooth_height;
    // The ratio divides here: 3000 1/min at a ratio of 2 turns the gears at 1500.
    out.gear_speed = in.rated_speed / in.drive_ratio;
    out.tip_speed = angular_speed(out.gear_speed) * mm_to_m(out.outer_diameter) / 2;

    // At each turn the tooth spaces of the two gears together carry one ring of the teeth's height.
    const double ring_section = mm2_to_m2(pi * out.pitch_diameter * out.tooth_height);
    // The 60 turns a flow per second into one per minute: 0.001 m³/s at 1500 1/min is 0.00004 m³ a
    // turn.
    const double volume_per_turn = out.theoretical_delivery * 60 / out.gear_speed;
    out.tooth_length = m_to_mm(volume_per_turn / ring_section);
    return out;
}

}  // namespace enginecalc::systems
