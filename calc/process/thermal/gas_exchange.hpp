// The flow through both valves, and the make-up of the gas that it leaves in the cylinder.
#pragma once

#include <vector>

#include "calc/process/thermal/engine.hpp"

namespace enginecalc::process {

/// In kg.
struct Contents {
    double mass;         ///< m, all the gas in the cylinder
    double fresh;        ///< the fresh charge among it
    double pushed_back;  ///< into the intake pipe; it returns before any fresh charge enters

    double burnt_share() const { return (mass - fresh) / mass; }
};

/// A body of gas on one side of a valve.
struct Reservoir {
    double pressure;  ///< Pa
    double density;   ///< kg/m³
};

/// What passes the valves in one degree.
struct ValveFlows {
    double intake;           ///< kg, positive into the cylinder
    double exhaust;          ///< kg, positive out of it
    double intake_velocity;  ///< m/s

    double net() const { return intake - exhaust; }
};

class GasExchange {
public:
    GasExchange(const ThermalInput& in, const Mixture& mixture);

    /// Lets the gas flow for the degree that ends at `angle`, and books it in `contents`. `exponent` is its k.
    ValveFlows step(int angle, const Reservoir& cylinder, double exponent, Contents& contents) const;

private:
    double exhaust_flow(const FlowSection& valve, const Reservoir& cylinder, double exponent) const;
    double intake_flow(const FlowSection& valve, const Reservoir& cylinder, double exponent) const;

    Reservoir intake_pipe_;
    Reservoir exhaust_pipe_;
    double fresh_exponent_;
    double seconds_per_degree_;
    std::vector<FlowSection> intake_sections_;  ///< by crank angle
    std::vector<FlowSection> exhaust_sections_;
};

}  // namespace enginecalc::process
