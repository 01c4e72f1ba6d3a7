// The inputs of the thermal calculation: an engine at one regime.
#pragma once

#include "calc/frame/units.hpp"
#include "calc/process/thermal/charge.hpp"
#include "calc/process/thermal/valve.hpp"

namespace enginecalc::process {

struct ThermalInput {
    Fuel fuel;
    ValveTiming intake_timing;
    ValveTiming exhaust_timing;
    Valve intake_valve;
    Valve exhaust_valve;

    int cylinders;             ///< i
    double strokes;            ///< τ; printed only, the cycle has four
    double bore;               ///< D, mm
    double stroke;             ///< S, mm
    double compression_ratio;  ///< ε
    double rod_ratio;          ///< λ, crank radius over rod length
    double chamber_ratio;      ///< Fкс/Fп, the chamber's surface over the piston's area

    double speed;                 ///< n, 1/min
    double excess_air;            ///< α
    double ambient_pressure;      ///< p0, MPa
    double ambient_temperature;   ///< T0, K
    double intake_pressure;       ///< pк, MPa
    double intake_temperature;    ///< Tк, K
    double charge_heating;        ///< ΔT, K; printed only
    double exhaust_pressure;      ///< pr, MPa
    double residual_temperature;  ///< Tr, K

    double burn_advance;        ///< φc, start of heat release, degrees before top dead centre
    double burn_duration;       ///< φт, degrees; 0 is a misfire
    double burn_rise;           ///< β of the burnt share x = 1 − (1 − y^β)^m
    double burn_decay;          ///< m of the same
    double piston_temperature;  ///< Tп, K
    double head_temperature;    ///< Tг, K
    double liner_temperature;   ///< Tц, K

    double loss_constant;            ///< a of the line pм = a + b·Cп, MPa
    double loss_slope;               ///< b, MPa per m/s
    double coolant_factor;           ///< c of the heat to the coolant
    double coolant_exponent;         ///< m of the same
    double oil_heat_share;           ///< qm, of the fuel's heat
    double inlet_temperature;        ///< of the fresh charge in the heat balance, K
    double outlet_temperature;       ///< of the exhaust gas in the heat balance, K
    double compression_pressure;     ///< pc, MPa; printed only
    double compression_temperature;  ///< Tc, K; printed only

    /// Crank angles, degrees.
    double burn_start() const { return 360 - burn_advance; }
    double burn_end() const { return burn_start() + burn_duration; }

    /// Cп, mean, m/s.
    double piston_speed() const { return mm_to_m(stroke) * speed / 30; }
    /// Fп, m².
    double piston_area() const { return mm2_to_m2(circle_area(bore)); }
    /// Vh of one cylinder, m³.
    double swept_volume() const { return piston_area() * mm_to_m(stroke); }
    /// Vc, m³.
    double clearance_volume() const { return swept_volume() / (compression_ratio - 1); }
    double seconds_per_degree() const { return 1 / (6 * speed); }
};

}  // namespace enginecalc::process
