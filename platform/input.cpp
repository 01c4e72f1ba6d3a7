#include "platform/input.hpp"

#include "platform/failure.hpp"
#include "platform/session.hpp"

namespace enginecalc {

Key Input::read_key() {
    while (!key_waiting()) wait();
    return *block_.keys.take();
}

void Input::flush_keys() {
    block_.keys.taken = block_.keys.pushed.load();
}

MouseState Input::read_mouse() {
    if (!has_mouse()) return {};
    // Read before the queue, which the display fills first: a press is then never seen ahead of its queued change.
    const MouseState present{block_.mouse_position, block_.mouse_buttons};
    MouseState mouse = block_.button_changes.take().value_or(present);
    mouse.position = block_.mode.bounds().nearest(block_.pointer.range.nearest(mouse.position));
    return mouse;
}

void Input::set_pointer(Pointer pointer) {
    block_.pointer = pointer;
    block_.picture_changed = true;
}

void Input::wait(std::chrono::milliseconds longest) {
    leave_if_closed();

    // The caller gets another pass while deliveries arrive or it is still working through them.
    const std::uint32_t deliveries = block_.deliveries;
    const std::uint32_t taken = block_.keys.taken + block_.button_changes.taken;
    if (deliveries != seen_deliveries_ || taken != seen_taken_) {
        seen_deliveries_ = deliveries;
        seen_button_changes_ = block_.button_changes.pushed;
        seen_taken_ = taken;
        return;
    }

    // A whole pass has left these clicks unread, so it does not use the mouse; they must not reach a later reader.
    block_.button_changes.taken = seen_button_changes_;
    seen_taken_ = block_.keys.taken + block_.button_changes.taken;

    screen_.report_idle(deliveries);
    screen_.sleep_after(deliveries, longest);
}

void Input::delay(std::chrono::milliseconds time) {
    using Clock = std::chrono::steady_clock;
    if (block_.audience != Audience::person) return;
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
        leave_if_closed();
        screen_.sleep_after(block_.deliveries, std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()));
    }
}

void Input::leave_if_closed() const {
    if (told_to_stop()) throw WindowClosed{};
    if (screen_.is_shown()) return;
    if (window_lost()) throw Failure("Связь с дисплеем потеряна: окно закрылось", 1);
    throw WindowClosed{};
}

}  // namespace enginecalc
