#pragma once

namespace enginecalc::shell {

/// The shell on the screen: opens the window and runs the menu until the user leaves.
void run_desktop();

}  // namespace enginecalc::shell
