// Keys and clicks as one stream.
#pragma once

#include <optional>

#include "ui/kit/mouse.hpp"

namespace enginecalc {

/// A key or a click. A click of the middle button alone comes as the Esc key.
struct Event {
    std::optional<Key> key;
    MouseState click;  ///< where the button went down; no buttons if this is a key

    bool left_click() const { return click.buttons == left_button; }
    bool right_click() const { return click.buttons == right_button; }
};

/// When a click is reported.
enum class ClickOn { release, press };

/// A waiting key, otherwise a click, otherwise nothing.
std::optional<Event> poll_event(Screen& screen, Mouse& mouse, ClickOn moment = ClickOn::release);

/// Sleeps until there is one.
Event next_event(Screen& screen, Mouse& mouse, ClickOn moment = ClickOn::release);

/// Holds the pointer within `pointer_range` until a key is pressed or one of `buttons` is clicked.
void wait_for_acknowledgement(Screen& screen, Mouse& mouse, Rect pointer_range, int buttons);

/// Drops the keys typed ahead, so that those pressed during a long action are not acted on.
inline void kbd_flush(Screen& screen) {
    screen.input.flush_keys();
}

}  // namespace enginecalc
