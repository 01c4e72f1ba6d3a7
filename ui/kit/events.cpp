/*
 * Merges keyboard and mouse into single events by polling, with keys going first. `next_event`
 * sleeps between polls, and `wait_for_acknowledgement` runs its own loop because it only accepts
 * certain buttons.
 */
#include "ui/kit/events.hpp"

namespace enginecalc {

std::optional<Event> poll_event(Screen& screen, Mouse& mouse, ClickOn moment) {
    if (screen.input.key_waiting()) return Event{.key = screen.input.read_key()};

    // Kept from before the wait for release, so the event tells where the press happened.
    const MouseState press = mouse.mouse_state();
    if (press.buttons == 0) return std::nullopt;
    // Pressed together with another button, the middle one remains an ordinary click.
    const bool acts_as_escape = press.buttons == middle_button;
    if (moment == ClickOn::release || acts_as_escape) mouse.wait_for_release();
    return acts_as_escape ? Event{.key = Key::escape} : Event{.click = press};
}

Event next_event(Screen& screen, Mouse& mouse, ClickOn moment) {
    for (;; screen.input.wait()) {
        if (const auto event = poll_event(screen, mouse, moment)) return *event;
    }
}

void wait_for_acknowledgement(Screen& screen, Mouse& mouse, Rect pointer_range, int buttons) {
    const auto clicked = [&] {
        const int held = mouse.mouse_state().buttons;
        // Some button must be down and none outside `buttons`: with left and right allowed, both
        // together pass, but left with middle does not.
        return held != 0 && (held & ~buttons) == 0;
    };
    mouse.mouse_limit(pointer_range);
    while (!screen.input.key_waiting() && !clicked()) screen.input.wait();
    if (screen.input.key_waiting()) {
        screen.input.read_key();
    } else {
        mouse.wait_for_release();  // a button still held would be taken for a click on what lies beneath
    }
    // The limit becomes the whole screen, not whatever range held before the call.
    mouse.mouse_limit(screen.bounds());
}

}  // namespace enginecalc
