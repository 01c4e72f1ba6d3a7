#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/screen_block.hpp"

namespace enginecalc {

/// Drawing coordinates count from the top left corner of `area`.
struct Viewport {
    Rect area;
    bool clip = false;  ///< whether drawing stops at the edges of `area`
};

enum class LineStyle { solid, dotted };

/// A saved rectangle: width − 1 and height − 1 as 16-bit numbers, then the rows, two pixels to a byte.
using Image = std::string;

/// Draws on the pixels of a screen block. Whatever falls outside the screen is left out.
class Raster {
public:
    explicit Raster(ScreenBlock& block) : block_(block), viewport_{block.mode.bounds()} {}

    VideoMode mode() const { return block_.mode; }
    /// Also clears the screen and resets the palette, the viewport and the pointer's range.
    void set_mode(VideoMode mode);

    Palette palette() const { return block_.palette; }
    void set_palette(const Palette& palette);

    Viewport viewport() const { return viewport_; }
    void set_viewport(Viewport viewport) { viewport_ = viewport; }
    void reset_viewport() { viewport_ = {mode().bounds()}; }

    /// Black outside the screen.
    Colour pixel(Point at) const;
    void set_pixel(Point at, Colour colour);

    /// Both ends included.
    void line(Point from, Point to, Colour colour, LineStyle style = LineStyle::solid);
    void rectangle(Rect outline, Colour colour);
    /// A filled rectangle, whichever way round its corners are given.
    void bar(Rect area, Colour colour);
    /// Outlined and filled in one colour; the last corner is joined to the first.
    void fill_polygon(std::span<const Point> corners, Colour colour);

    static std::size_t image_size(Rect area);
    Image get_image(Rect area) const;
    /// Copies the pixels back. Rows that a damaged image lacks are left out.
    void put_image(Point top_left, std::string_view image);

private:
    /// What can be drawn on, in the viewport's coordinates.
    Rect drawable() const;
    Colour& at_viewport(int x, int y) const { return block_.row(y + viewport_.area.y1)[x + viewport_.area.x1]; }
    void changed() { block_.picture_changed.store(true, std::memory_order_release); }

    ScreenBlock& block_;
    Viewport viewport_;
};

}  // namespace enginecalc
