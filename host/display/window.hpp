#pragma once

#include <SDL.h>

#include <memory>

#include "platform/screen_block.hpp"

namespace enginecalc::display {

/// A resizable window that shows a screen block with crisp pixels.
class Window {
public:
    /// A `Failure` if there is no display to open it on.
    explicit Window(const ScreenBlock& block);

    /// Shows the block as it is now, in its video mode, with the mouse pointer on top.
    void refresh();

    /// The block's pixel at a point of the window.
    Point pixel_at(Point in_window) const;

    /// While the mouse is outside the window, no pointer is drawn.
    void set_mouse_inside(bool inside) { mouse_inside_ = inside; }

private:
    void follow_mode(VideoMode mode);
    void copy_pixels();
    void draw_pointer();
    SDL_Rect picture_area() const;

    const ScreenBlock& block_;
    VideoMode mode_{};
    bool mouse_inside_ = false;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture_{nullptr, SDL_FreeSurface};
};

}  // namespace enginecalc::display
