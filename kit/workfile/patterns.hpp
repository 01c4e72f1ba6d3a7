#pragma once

#include "kit/workfile/identifier.hpp"

namespace enginecalc {

/// The identifiers that patterns such as "AB00{01..18} {PIN,ALF}100" stand for, in order.
std::vector<Identifier> expand_patterns(std::string_view patterns);

}  // namespace enginecalc
