#pragma once

#include "calc/frame/binding.hpp"

namespace enginecalc::strength {

/// Refuses a bound input for the sake of a limit that depends on other inputs.
template <class Bindings, class Struct>
void require_input(const Bindings& bindings, const Struct& values, double Struct::*member, const Limit& limit) {
    require(identifier_of(bindings, member), values.*member, limit);
}

}  // namespace enginecalc::strength
