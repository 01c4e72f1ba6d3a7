// A program's place on a screen, from its graphics start to its end.
#pragma once

#include "platform/shared_screen.hpp"

namespace enginecalc {

/// The screen of this process, joined at the first call: the one it inherits, or else a new one that `display` shows
/// until this program ends. A `Failure` if the window cannot be opened.
SharedScreen& join_screen();

/// The same for a calculation, which opens no window: null if it inherits no screen, since nobody would see what it
/// drew.
SharedScreen* join_inherited_screen();

/// Null before `join_screen`.
SharedScreen* joined_screen();

/// Whether an interactive program has received a signal to end.
bool told_to_stop();

/// The number of that signal; 0 if none came.
int stop_signal();

/// Whether the window that this program opened went away because `display` failed, not because it was closed.
bool window_lost();

}  // namespace enginecalc
