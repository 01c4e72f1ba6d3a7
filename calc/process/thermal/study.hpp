// Studies of unequal cylinders: each with its own compression ratio or excess air, or one of them misfiring.
#pragma once

#include <optional>

#include "calc/frame/run.hpp"
#include "calc/process/thermal/engine.hpp"

namespace enginecalc::process {

struct Study {
    std::vector<double> compression_ratios;  ///< ε of each cylinder; empty if not studied
    std::vector<double> excess_airs;         ///< α of each cylinder; empty if not studied
    std::optional<int> misfiring_cylinder;   ///< from 1
    bool is_logged = false;

    bool is_on() const { return !compression_ratios.empty() || !excess_airs.empty() || misfiring_cylinder; }

    /// The engine with the values of one cylinder, counted from 1.
    ThermalInput variant(ThermalInput base, int cylinder) const;
    /// Whether that variant is the engine itself, to the bit.
    bool keeps(const ThermalInput& base, int cylinder) const;
};

/// Draws what is left to chance, and stores what it drew.
Study read_study(Run& run, const ThermalInput& base);

/// Adds a variant's α and pi (MPa) to the series of every cylinder. False if the log is full.
bool log_variant(Run& run, const Study& study, const ThermalInput& variant, double indicated_pressure);

}  // namespace enginecalc::process
