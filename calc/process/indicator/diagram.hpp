// The indicator diagram drawn from its characteristic points: lines and polytropes, joined by roundings.
#pragma once

#include "calc/frame/curve.hpp"

namespace enginecalc::process {

/// Angles are in crank degrees, pressures in MPa.
struct DiagramInput {
    double fuel_kind;          ///< 2, diesel, holds the pressure down to pzд early in the expansion
    int cylinders;             ///< i
    double stroke;             ///< S, mm
    double compression_ratio;  ///< ε
    double rod_ratio;          ///< λ, crank radius over rod length

    double ambient_pressure;        ///< p0
    double intake_pressure;         ///< pa
    double compression_pressure;    ///< pcд, at top dead centre
    double peak_pressure;           ///< pzд
    double polytrope_end_pressure;  ///< pb, of the expansion polytrope at bottom dead centre
    double release_pressure;        ///< pbд, the actual one there
    double exhaust_pressure;        ///< pr
    double compression_exponent;    ///< n1
    double expansion_exponent;      ///< n2

    double intake_settles;   ///< φb2, after 0°, where the pressure has gone from pr to pa
    double burn_advance;     ///< φe, before 360°, where the pressure leaves the compression polytrope
    double peak_lag;         ///< φzд, after 360°
    double polytrope_lag;    ///< φz2, after 360°, where the expansion polytrope begins
    double release_advance;  ///< φb1, before 540°, where the pressure leaves it
    double exhaust_settles;  ///< φpr, after 540°, where the pressure has fallen to pr

    // Printed only.
    double speed;               ///< n, 1/min
    double displacement;        ///< iVh, l
    double cylinder_offset;     ///< a, mm
    double fullness;            ///< φ of the diagram
    double valve_advance;       ///< φa1
    double valve_lag;           ///< φa2
    double ignition_advance;    ///< φз
    double simulated_pressure;  ///< pi of the thermal calculation
};

struct IndicatorDiagram {
    Curve travel;               ///< X of the piston from top dead centre, mm
    Curve pressure;             ///< MPa
    double indicated_pressure;  ///< pi, MPa
};

IndicatorDiagram draw_indicator_diagram(const DiagramInput& in);

}  // namespace enginecalc::process
