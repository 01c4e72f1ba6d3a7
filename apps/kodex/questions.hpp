// The two questions about a typed key. After "Да" the dialog stays on the screen, as the program's last picture.
#pragma once

#include "apps/kodex/desk.hpp"
#include "kit/workfile/projects.hpp"

namespace enginecalc::kodex {

/// Whether the user wants to work on the key's project.
bool confirm_existing_key(Desk& desk, const DataKey& key);

/// The service information of the project to create; nothing if the user wants none.
std::optional<ServiceInfo> confirm_new_key(Desk& desk);

}  // namespace enginecalc::kodex
