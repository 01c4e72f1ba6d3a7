/*
 * Sizes a centrifugal pump from its impeller, the engine's speed and the coolant flow it must
 * deliver. pump_duty raises the delivery by the leakage, solves the velocity triangle at both
 * blade edges through edge_flow, and builds the head and then the power on the gain between them.
 * Nothing is stored between calls; is_closed lets a caller test an edge before edge_flow divides
 * by its open area.
 */
#include "calc/systems/coolant_pump.hpp"

#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::systems {
namespace {

/// Any other blade is taken as radial: the coolant turns with it.
bool is_backswept(const ImpellerEdge& edge) {
    return edge.blade_angle < 90;
}

/// mm²
double gross_area(const ImpellerEdge& edge) {
    return 2 * pi * edge.radius * edge.blade_width;
}

/// Between the blades, mm².
double open_area(const ImpellerEdge& edge, double blades) {
    // A slanted blade blocks its thickness over the sine of its angle: 2 mm at 30° takes 4 mm of
    // the circumference.
    return gross_area(edge) - blades * edge.blade_width * edge.blade_thickness / std::sin(radians(edge.blade_angle));
}

EdgeFlow edge_flow(const ImpellerEdge& edge, double blades, double speed, double delivery) {
    EdgeFlow out;
    out.area = gross_area(edge);
    out.peripheral_speed = angular_speed(speed) * mm_to_m(edge.radius);
    out.swirl = out.peripheral_speed;
    if (is_backswept(edge)) {
        const double meridional_velocity = delivery / mm2_to_m2(open_area(edge, blades));
        out.swirl -= meridional_velocity / std::tan(radians(edge.blade_angle));
    }
    return out;
}

}  // namespace

bool is_closed(const ImpellerEdge& edge, double blades) {
    return is_backswept(edge) && open_area(edge, blades) <= 0;
}

PumpDuty pump_duty(const PumpDesign& pump, const RatedPoint& engine, double delivery, double density) {
    PumpDuty out;
    out.speed = engine.speed * pump.drive_ratio;
    out.design_delivery = delivery / pump.volumetric_efficiency;
    out.eye_velocity = out.design_delivery / mm2_to_m2(ring_area(2 * pump.eye_radius, 2 * pump.hub_radius));
    // Both edges carry the flow with leakage, so speed and design_delivery must be set before
    // them.
    out.inlet = edge_flow(pump.inlet, pump.blades, out.speed, out.design_delivery);
    out.outlet = edge_flow(pump.outlet, pump.blades, out.speed, out.design_delivery);

    // Euler's equation: the work on a kilogram of coolant is the gain of U·Vu.
    const double work = out.outlet.peripheral_speed * out.outlet.swirl - out.inlet.peripheral_speed * out.inlet.swirl;
    out.head = work * density * pump.hydraulic_efficiency;
    out.efficiency = pump.mechanical_efficiency * pump.hydraulic_efficiency * pump.volumetric_efficiency;
    // The delivered flow is the useful one: 64000 Pa at 0.002 m³/s is 128 W, and an efficiency of
    // 0.5 makes it 0.256 kW.
    out.power = w_to_kw(out.head * delivery / out.efficiency);
    out.power_share = 100 * out.power / engine.power;
    return out;
}

}  // namespace enginecalc::systems
