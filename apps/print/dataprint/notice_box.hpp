#pragma once

#include "ui/kit/menu_desk.hpp"

namespace enginecalc::printing {

/// Says that there is nothing to print, and waits for a key or the left mouse button.
void show_nothing_to_print(MenuDesk& desk);

}  // namespace enginecalc::printing
