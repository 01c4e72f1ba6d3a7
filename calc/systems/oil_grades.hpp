// The engine oils whose viscosity is known.
#pragma once

#include <optional>
#include <string>

namespace enginecalc::systems {

/// Dynamic viscosity µ, MPa·s, at a temperature t in °C; nothing for a type that has no fit.
/// Far from working temperatures some fits give a value that is negative or not finite.
std::optional<double> polinom_mju(int oil_type, double t);

/// In the code page. A type that has no trade name goes by its number.
std::string oil_name(int oil_type);

}  // namespace enginecalc::systems
