// A program's place on a screen, from its graphics start to its end.
#pragma once

#include "platform/shared_screen.hpp"

namespace enginecalc {

/// What a program does when it inherits no screen.
enum class Fallback {
    off_screen,   ///< a calculation: draw where nobody looks
    open_window,  ///< an interactive program: start `display`, which ends with this program
};

/// The screen of this process, joined at the first call. A `Failure` if a window is needed and cannot be opened.
SharedScreen& join_screen(Fallback fallback);

/// Null before `join_screen`.
SharedScreen* joined_screen();

/// Whether an interactive program has received a signal to end.
bool told_to_stop();

/// The number of that signal; 0 if none came.
int stop_signal();

/// Whether the window that this program opened went away because `display` failed, not because it was closed.
bool window_lost();

}  // namespace enginecalc
