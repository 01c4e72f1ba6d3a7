#pragma once

#include <optional>

namespace enginecalc::kodex {

/// A key holds digits, '*' and small Latin letters, in whichever case and layout they are typed.
std::optional<char> filter_key(char typed);

}  // namespace enginecalc::kodex
