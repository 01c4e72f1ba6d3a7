// What the engine makes of its cycle: indicated and effective values, and where the fuel's heat goes.
#pragma once

#include "calc/process/thermal/cycle.hpp"

namespace enginecalc::process {

struct Performance {
    double indicated_pressure;     ///< pi, MPa
    double loss_pressure;          ///< pм, MPa
    double effective_pressure;     ///< pe, MPa
    double indicated_efficiency;   ///< ηi
    double mechanical_efficiency;  ///< ηм; negative where friction takes more than the cycle gives
    double effective_efficiency;   ///< ηe
    double indicated_power;        ///< Ni, kW
    double effective_power;        ///< Ne, kW
    double indicated_torque;       ///< Mi, N·m
    double effective_torque;       ///< Me, N·m
    double indicated_consumption;  ///< gi, g/(kW·h)
    double effective_consumption;  ///< ge, g/(kW·h)
    double fuel_flow;              ///< Gт, kg/h
    double air_flow;               ///< Gв, kg/h
};

/// In kJ/s, or in per cent of the fuel's heat.
struct HeatBalance {
    double fuel;         ///< Qт, the sum of the others
    double work;         ///< Qе
    double coolant;      ///< Qохл
    double exhaust;      ///< Qог
    double unburnt;      ///< Qнс
    double oil;          ///< Qм
    double unaccounted;  ///< Qост

    HeatBalance in_percent() const;
};

struct WorkingProcess {
    Stoichiometry stoichiometry;
    Cycle cycle;
    Performance performance;
    HeatBalance heat;
};

/// The engine as if all its cylinders worked alike.
WorkingProcess calculate_working_process(const ThermalInput& in);

}  // namespace enginecalc::process
