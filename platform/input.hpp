#pragma once

#include <chrono>

#include "platform/shared_screen.hpp"

namespace enginecalc {

/// Keyboard, mouse, speaker and waiting, as a program on the screen sees them.
///
/// A loop polls what it is interested in and calls `wait` when there was nothing:
///
///     while (!input.key_waiting() && input.read_mouse().buttons == 0) input.wait();
///
/// Every wait throws `WindowClosed` once nobody is left to give input.
class Input {
public:
    explicit Input(SharedScreen& screen) : screen_(screen), block_(screen.block()) {}

    bool key_waiting() const { return !block_.keys.empty(); }
    /// Waits for the next key.
    Key read_key();
    /// Drops the keys that are waiting.
    void flush_keys();

    bool has_mouse() const { return block_.has_mouse; }
    /// The oldest change of the buttons not read yet, otherwise the present state; held inside the pointer's range.
    MouseState read_mouse();
    void move_mouse(Point position) { block_.mouse_position = position; }
    Pointer pointer() const { return block_.pointer; }
    void set_pointer(Pointer pointer);

    /// Sleeps until there may be something new to poll, but no longer than `longest`.
    void wait(std::chrono::milliseconds longest = std::chrono::seconds(1));

    /// A pause for the sake of a watching person; skipped when there is none.
    void delay(std::chrono::milliseconds time);

    void beep() { ++block_.beeps; }

private:
    void leave_if_closed() const;

    SharedScreen& screen_;
    ScreenBlock& block_;

    // How things stood at the previous `wait`.
    std::uint32_t seen_deliveries_ = 0;
    std::uint32_t seen_button_changes_ = 0;
    std::uint32_t seen_taken_ = 0;
};

}  // namespace enginecalc
