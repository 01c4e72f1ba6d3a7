#pragma once

#include <span>

#include "apps/kodex/desk.hpp"
#include "kit/workfile/data_key.hpp"

namespace enginecalc::kodex {

/// Lets the user pick one of the keys, of which there is at least one; nothing if they close the list.
std::optional<DataKey> choose_key(Desk& desk, std::span<const DataKey> keys);

}  // namespace enginecalc::kodex
