#pragma once

#include "kit/screen/screen.hpp"

namespace enginecalc {

/// The mouse as the interactive programs use it. While it is not in use, it shows no pointer and gives no clicks.
/// The pointer floats over the pixels, so it need not be hidden for drawing.
class Mouse {
public:
    explicit Mouse(Screen& screen) : screen_(screen), found_(screen.input.pointer()) {}
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;
    /// Leaves the pointer as it was found.
    ~Mouse() { screen_.input.set_pointer(found_); }

    /// Frees the pointer's range; then, if there is a mouse, asks `wanted` whether to use it, and shows the pointer.
    void mouse_reset(bool (*wanted)());
    bool mouse_on() const { return mouse_on_; }

    /// Confines the pointer; the screen's bounds set it free.
    void mouse_limit(Rect range);

    /// One reading of buttons and position.
    MouseState mouse_state();
    /// Returns when no button is held.
    void wait_for_release();

private:
    void mouse_show() { set_visible(true); }
    void mouse_hide() { set_visible(false); }
    void set_visible(bool visible);

    Screen& screen_;
    Pointer found_;
    bool mouse_on_ = false;
};

/// The current project's setting, for `mouse_reset`.
bool project_wants_mouse();

}  // namespace enginecalc
