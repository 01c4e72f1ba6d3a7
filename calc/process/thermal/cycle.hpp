// The working cycle of one cylinder, followed degree by degree as a single zone of gas.
#pragma once

#include <vector>

#include "calc/frame/curve.hpp"
#include "calc/process/thermal/engine.hpp"

namespace enginecalc::process {

struct GasState {
    double pressure;     ///< Pa
    double temperature;  ///< K
    double volume;       ///< m³
};

struct Cycle {
    /// By crank angle; on the heap, where it may take memory that was freed before instead of new pages.
    std::vector<GasState> states = std::vector<GasState>(cycle_degrees + 1);

    double intake_loss;             ///< Δpa, kPa
    double intake_end_pressure;     ///< pa, at 180°, MPa
    double intake_end_temperature;  ///< Ta, K
    double residual_gas;            ///< γr, moles of burnt gas per mole of fresh charge
    double volumetric_efficiency;   ///< ηv, referred to the ambient air
    double trapped_mass;            ///< kg
    double compression_exponent;    ///< k₁, where combustion starts
    double peak_pressure;           ///< pz, Pa
    double peak_temperature;        ///< Tz, K
    double expansion_exponent;      ///< k₂, where the exhaust valve opens
    double start_temperature;       ///< of the residual gas that the cycle began with, K

    /// In MPa.
    Curve pressure_curve() const&;
    /// The same from a cycle that is wanted no more: its states are freed first, for what is held after it.
    Curve pressure_curve() &&;
};

/// Repeats the cycle from its own end state until it closes within 1 %, or ten times. Combustion must lie between
/// the closing of the intake and the opening of the exhaust. A `Failure` if the gas loses all its mass or temperature.
Cycle simulate_cycle(const ThermalInput& in, const Stoichiometry& stoichiometry);

}  // namespace enginecalc::process
