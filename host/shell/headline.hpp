#pragma once

#include "host/shell/chain.hpp"

namespace enginecalc::shell {

/// A line of UTF-8 for each of the engine's main figures that these steps have just computed on the project.
std::vector<std::string> headline_figures(const Chain& steps, const DataKey& key);

}  // namespace enginecalc::shell
