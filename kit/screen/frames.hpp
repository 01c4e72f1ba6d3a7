// Bevelled frames.
#pragma once

#include <optional>

#include "platform/raster.hpp"

namespace enginecalc {

enum class Relief { flat, raised, sunk };

struct FrameStyle {
    Colour light = Colour::black;
    Colour dark = Colour::black;
    Colour face = Colour::black;
    int bevel_x = 1;    ///< width of the left and right bevels, pixels
    int bevel_y = 1;    ///< height of the top and bottom bevels, pixels
    bool fill = false;  ///< whether the face is painted
};

/// The members of a `FrameStyle` that are to change.
struct FrameChange {
    std::optional<Colour> light, dark, face;
    std::optional<int> bevel_x, bevel_y;
    std::optional<bool> fill;
};

void draw_frame(Raster& raster, Rect outline, Relief relief, const FrameStyle& style);

/// Draws frames in a style that lasts until it is changed.
class Frames {
public:
    explicit Frames(Raster& raster) : raster_(raster) {}

    /// `setram({.face = Colour::cyan, .fill = true})` keeps the rest.
    void setram(const FrameChange& change);
    /// What `setram` takes to put the present style back.
    FrameChange getram() const;

    void draw_ramka(Rect outline, Relief relief) { draw_frame(raster_, outline, relief, vemoramka); }

private:
    Raster& raster_;
    FrameStyle vemoramka;
};

}  // namespace enginecalc
