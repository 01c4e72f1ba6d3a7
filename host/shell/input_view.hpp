#pragma once

#include <functional>

#include "host/shell/input_sheets.hpp"
#include "ui/kit/menu_desk.hpp"

namespace enginecalc::shell {

/// Shows a table of inputs for editing and marking, until the user leaves it. F6 calls `print`.
void edit_sheet(MenuDesk& desk, InputSheet& sheet, const std::function<void()>& print);

}  // namespace enginecalc::shell
