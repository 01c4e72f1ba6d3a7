// What the two array tools share.
#pragma once

#include <vector>

#include "platform/child.hpp"

namespace enginecalc::arrays {

/// Both tools end a normal run with this code.
inline constexpr int normal_exit_code = 1;

/// Exactly `count` arguments, or a refusal with the usage.
void require_arguments(const Arguments& arguments, std::size_t count);

/// The elements of an identifier list from the command line, end to end, followed by zeros up to `size`.
std::vector<float> read_list(std::string_view names, std::size_t size);

}  // namespace enginecalc::arrays
