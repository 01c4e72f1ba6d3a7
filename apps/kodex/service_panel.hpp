// The panel at the foot of the screen with the four lines that describe a project.
#pragma once

#include "apps/kodex/desk.hpp"
#include "kit/workfile/projects.hpp"

namespace enginecalc::kodex {

void show_service_info(Screen& screen, const ServiceInfo& info);

/// Lets the user fill in the empty panel. Nothing if they give up, which leaves it empty.
std::optional<ServiceInfo> enter_service_info(Desk& desk);

}  // namespace enginecalc::kodex
