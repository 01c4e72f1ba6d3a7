#pragma once

#include "ui/kit/menu_desk.hpp"

namespace enginecalc::printing {

/// Shows the settings as the desk's next level until the user leaves it. `record` is the menu's "video" record.
void show_settings_panel(MenuDesk& desk, const MenuRecord& record);

}  // namespace enginecalc::printing
