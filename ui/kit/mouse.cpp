/*
 * Turns the pointer and its clicks on or off through the screen's input. Visibility and range are
 * set together there, so either setter reads back the half that it does not change.
 */
#include "ui/kit/mouse.hpp"

#include "kit/workfile/projects.hpp"
#include "kit/workfile/store.hpp"

namespace enginecalc {

void Mouse::mouse_reset(bool (*wanted)()) {
    mouse_hide();
    mouse_limit(screen_.bounds());
    // `wanted` is called only if there is a mouse, so project_wants_mouse reads no setting without
    // one.
    mouse_on_ = screen_.input.has_mouse() && wanted();
    if (mouse_on_) mouse_show();
}

void Mouse::mouse_limit(Rect range) {
    screen_.input.set_pointer({screen_.input.pointer().visible, range});
}

MouseState Mouse::mouse_state() {
    return mouse_on_ ? screen_.input.read_mouse() : MouseState{};
}

void Mouse::wait_for_release() {
    while (mouse_state().buttons != 0) screen_.input.wait();
}

void Mouse::set_visible(bool visible) {
    screen_.input.set_pointer({visible, screen_.input.pointer().range});
}

bool project_wants_mouse() {
    return Store(StoreVariant::b).read<std::int16_t>(mouse_setting) == mouse_in_use;
}

}  // namespace enginecalc
