#pragma once

#include "kit/screen/frames.hpp"
#include "kit/screen/text_layer.hpp"
#include "platform/input.hpp"
#include "platform/session.hpp"

namespace enginecalc {

/// Everything a program draws with and takes input from.
struct Screen {
    Screen(SharedScreen& shared, GlyphSet glyphs)
        : block(shared.block()), raster(block), input(shared), frames(raster), text(raster, glyphs) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Rect bounds() const { return raster.mode().bounds(); }
    int MaxX() const { return bounds().x2; }
    int MaxY() const { return bounds().y2; }

    ScreenBlock& block;
    Raster raster;
    Input input;
    Frames frames;
    TextLayer text;
};

/// Starts graphics over the caller's picture: the video mode and every pixel stay.
Screen Init_OBJ_CRACK(GlyphSet glyphs);

/// Starts graphics afresh: sets the video mode, which clears the screen.
Screen init_graph(GlyphSet glyphs, VideoMode mode = vga_mode);

}  // namespace enginecalc
