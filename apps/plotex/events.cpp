/*
 * Turns key presses and mouse clicks into single events and shows the pointer only while it waits
 * for one. Input puts the pointer up, lets next poll until something happens, and takes the
 * pointer off before it returns, so callers draw on a screen without the arrow. MouseOn and
 * MouseOff share the position and the saved pixels, so each drawn arrow must be removed before
 * another is drawn. Where the plotter draws no arrow of its own, neither touches the pixels.
 */
#include "apps/plotex/events.hpp"

#include <utility>

namespace enginecalc::plotex {
namespace {

/// B is blue, W white.
// clang-format off
constexpr std::string_view strelka[] = {
    "BBB.........",
    "BWBB........",
    "BWWBB.......",
    "BWWWBB......",
    "BWWWWBB.....",
    "BWWWWWBB....",
    "BWWWWWWBB...",
    "BWWWWWWWBB..",
    "BWWWWWWWWBB.",
    "BWWWWWWWBB..",
    "BWWWWWBB....",
    "BWWWWWBB....",
    "BWBBBWWB....",
    "BB..BWWB....",
    ".....BWWB...",
    ".....BWWB...",
    "......BWWB..",
    "......BBBB..",
};
// clang-format on
constexpr int arrow_width = strelka[0].size();
constexpr int arrow_height = std::size(strelka);

// The tip is the picture's top left dot; the "." dots leave the screen as it is.
void MouseStrelkaOut(Raster& raster, Point tip) {
    for (int y = 0; y < arrow_height; ++y) {
        for (int x = 0; x < arrow_width; ++x) {
            const char dot = strelka[y][x];
            if (dot != '.') raster.set_pixel({tip.x + x, tip.y + y}, dot == 'B' ? Colour::blue : Colour::white);
        }
    }
}

}  // namespace

EventReader::EventReader(Screen& screen) : screen_(screen), mouse_(screen) {
    mouse_.mouse_reset([] { return true; });
    if (draws_own_arrow()) {
        // Keeps the pointer far enough from the right and bottom edges for the whole arrow, and
        // the rectangle saved under it, to stay on the screen.
        const Rect range{0, 0, screen.MaxX() - arrow_width, screen.MaxY() - arrow_height};
        screen.input.set_pointer({.visible = true, .range = range, .drawn_by_program = true});
    }
    screen.input.move_mouse(arrow_at_ = {screen.MaxX() / 4, screen.MaxY() / 4});
}

Event EventReader::Input() {
    // An event that was left is handed out once more, without waiting, and the flag falls with it.
    if (std::exchange(UnIn, false)) return inpstr;
    MouseOn(arrow_at_);
    inpstr = next();
    MouseOff();
    return inpstr;
}

Event EventReader::next() {
    // The wait comes only between passes, so input that is already there is taken at once.
    for (;; screen_.input.wait()) {
        // Keys come first: what was typed ahead belongs to the field that a later click leaves.
        if (!button_held_ && screen_.input.key_waiting()) return {.key = screen_.input.read_key()};

        const auto [position, buttons] = mouse_.mouse_state();
        if (position != arrow_at_) {
            // The old pixels go back first, because MouseOn overwrites both the position and the
            // saved image.
            MouseOff();
            MouseOn(position);
        }
        // A button must be let go before it can click again.
        const bool was_held = std::exchange(button_held_, (buttons & (left_button | right_button)) != 0);
        // The held state outlasts the call, so a button still down at the next Input gives no
        // second click, and keys wait until it is let go.
        if (button_held_ && !was_held) {
            return {.click = {position, (buttons & left_button) != 0 ? left_button : right_button}};
        }
    }
}

bool EventReader::draws_own_arrow() const {
    return mouse_.mouse_on() && screen_.raster.mode().width > vga_mode.width;
}

void EventReader::MouseOn(Point at) {
    // Noted even without an own arrow, since next compares the mouse with it.
    arrow_at_ = at;
    if (!draws_own_arrow()) return;
    // Saved before the arrow is painted, or MouseOff would put the arrow itself back.
    UnderMouse = screen_.raster.get_image({at.x, at.y, at.x + arrow_width, at.y + arrow_height});
    MouseStrelkaOut(screen_.raster, at);
}

void EventReader::MouseOff() {
    if (draws_own_arrow()) screen_.raster.put_image(arrow_at_, UnderMouse);
}

}  // namespace enginecalc::plotex
