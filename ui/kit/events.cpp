#include "ui/kit/events.hpp"

namespace enginecalc {

std::optional<Event> poll_event(Screen& screen, Mouse& mouse, ClickOn moment) {
    if (screen.input.key_waiting()) return Event{.key = screen.input.read_key()};

    const MouseState press = mouse.mouse_state();
    if (press.buttons == 0) return std::nullopt;
    const bool acts_as_escape = press.buttons == middle_button;
    if (moment == ClickOn::release || acts_as_escape) mouse.wait_for_release();
    return acts_as_escape ? Event{.key = Key::escape} : Event{.click = press};
}

Event next_event(Screen& screen, Mouse& mouse, ClickOn moment) {
    for (;; screen.input.wait()) {
        if (const auto event = poll_event(screen, mouse, moment)) return *event;
    }
}

}  // namespace enginecalc
