// The external speed characteristic, spread from the rated point by empirical curves.
#pragma once

#include <array>

#include "calc/frame/families.hpp"

namespace enginecalc::process {

struct RatedEngine {
    double fuel_kind;                         ///< 1, petrol, runs richer at the lowest speed
    double strokes;                           ///< τ, per cycle
    double charge_density;                    ///< ρк, kg/m³
    double excess_air;                        ///< α
    double stoichiometric_air;                ///< l0, kg per kg of fuel
    double displacement;                      ///< iVh, l
    double stroke;                            ///< S, mm
    double power;                             ///< Nн, kW
    double consumption;                       ///< geн, g/(kW·h)
    double loss_constant;                     ///< a of the line pм = a + b·Cп, MPa
    double loss_slope;                        ///< b, MPa per m/s
    double power_constant;                    ///< c1 of Ne = Nн·x·(c1 + c2·x − x²), where x = n/nн
    double power_slope;                       ///< c2
    double consumption_constant;              ///< c3 of ge = geн·(c3 − c4·x + x²)
    double consumption_slope;                 ///< c4
    std::array<double, regime_count> speeds;  ///< n of each regime, 1/min
};

struct FullLoadPoint {
    double speed;                  ///< n, 1/min
    double excess_air;             ///< α
    double loss_pressure;          ///< pм, MPa
    double effective_pressure;     ///< pe, MPa
    double indicated_pressure;     ///< pi, MPa
    double power;                  ///< Ne, kW
    double effective_torque;       ///< Me, N·m
    double indicated_torque;       ///< Mi, N·m
    double consumption;            ///< ge, g/(kW·h)
    double fuel_flow;              ///< Gт, kg/h
    double volumetric_efficiency;  ///< ηv
};

struct SpeedCharacteristic {
    std::array<FullLoadPoint, regime_count> points;
    double adaptability;  ///< K, the maximum torque over the rated one
};

SpeedCharacteristic spread_over_speeds(const RatedEngine& in);

}  // namespace enginecalc::process
