// The flow through both valves, and the make-up of the gas that it leaves in the cylinder.
#pragma once

#include <algorithm>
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
    FlowSections intake_sections_;
    FlowSections exhaust_sections_;
};

inline ValveFlows GasExchange::step(int angle, const Reservoir& cylinder, double exponent, Contents& contents) const {
    ValveFlows flows{};
    if (const FlowSection& valve = exhaust_sections_.at(angle); valve.area > 0) {
        flows.exhaust = exhaust_flow(valve, cylinder, exponent);
        contents.fresh -= contents.fresh / contents.mass * flows.exhaust;
    }
    if (const FlowSection& valve = intake_sections_.at(angle); valve.area > 0) {
        const bool is_fresh = intake_pipe_.pressure >= cylinder.pressure && contents.pushed_back <= 0;
        flows.intake = intake_flow(valve, cylinder, is_fresh ? fresh_exponent_ : exponent);
        flows.intake_velocity = flows.intake / (seconds_per_degree_ * intake_pipe_.density * valve.area);
        if (is_fresh) {
            contents.fresh += flows.intake;
        } else {
            // The cylinder's own gas, on its way into the pipe or back.
            contents.pushed_back -= flows.intake;
            contents.fresh = std::max(contents.fresh * (1 + flows.intake / contents.mass), 0.0);
        }
    }
    contents.mass += flows.net();
    return flows;
}

}  // namespace enginecalc::process
