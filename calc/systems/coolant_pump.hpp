// The centrifugal pump of the cooling system.
#pragma once

#include "calc/systems/rated_point.hpp"

namespace enginecalc::systems {

/// The impeller where the coolant enters or leaves its blades.
struct ImpellerEdge {
    double radius;           ///< r, mm
    double blade_width;      ///< b, mm
    double blade_thickness;  ///< δ, mm
    double blade_angle;      ///< β between the relative and the peripheral velocity, degrees
};

struct PumpDesign {
    double drive_ratio;            ///< iн, the pump's speed over the crankshaft's
    double blades;                 ///< zл
    double hydraulic_efficiency;   ///< ηг
    double mechanical_efficiency;  ///< ηм
    double volumetric_efficiency;  ///< ηо
    double eye_radius;             ///< r0 of the pump's inlet, mm
    double hub_radius;             ///< rст, mm
    ImpellerEdge inlet;
    ImpellerEdge outlet;
};

/// The velocity triangle at one edge.
struct EdgeFlow {
    double area;              ///< S, blades included, mm²
    double peripheral_speed;  ///< U, m/s
    double swirl;             ///< Vu, the peripheral part of the absolute velocity, m/s
};

struct PumpDuty {
    double speed;            ///< nнас, 1/min
    double design_delivery;  ///< Vжр, leakage included, m³/s
    double eye_velocity;     ///< Vo, m/s
    double efficiency;       ///< ηн, overall
    double head;             ///< Hжн, Pa
    double power;            ///< Nн, kW
    double power_share;      ///< of the engine's, %
    EdgeFlow inlet;
    EdgeFlow outlet;
};

/// Whether backswept blades leave the coolant no passage at this edge.
bool is_closed(const ImpellerEdge& edge, double blades);

/// `delivery` is Vж, m³/s, of a coolant whose `density` is in kg/m³.
PumpDuty pump_duty(const PumpDesign& pump, const RatedPoint& engine, double delivery, double density);

}  // namespace enginecalc::systems
