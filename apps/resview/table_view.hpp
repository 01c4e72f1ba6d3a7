#pragma once

#include "ui/kit/menu_desk.hpp"

namespace enginecalc::resview {

/// Shows the table that a record names until the user leaves it, and lets them mark a block and print. The screen is
/// the caller's to put back.
void view_table(MenuDesk& desk, const MenuRecord& record);

}  // namespace enginecalc::resview
