// Virtual units: every position of the plotter lies on a grid of 640 × 480, whatever the video mode.
#pragma once

#include "kit/screen/screen.hpp"

namespace enginecalc::plotex {

/// In virtual units.
struct Area {
    int sx = 0;  ///< left
    int ex = 0;  ///< right
    int sy = 0;  ///< top
    int ey = 0;  ///< bottom

    int width() const { return ex - sx; }
    int height() const { return ey - sy; }
    /// Every edge moved inwards; outwards by a negative distance.
    Area inset(int by) const { return {sx + by, ex - by, sy + by, ey - by}; }
};

/// Turns virtual units into a screen's pixels.
class Units {
public:
    explicit Units(const Screen& screen) : MAXX(screen.MaxX()), MAXY(screen.MaxY()) {}

    /// The pixel is the whole part of these.
    double unrounded_x(double x) const { return x / 640 * MAXX + 0.5; }
    double unrounded_y(double y) const { return y / 480 * MAXY + 0.5; }

    int px(double x) const { return static_cast<int>(unrounded_x(x)); }
    int py(double y) const { return static_cast<int>(unrounded_y(y)); }
    Rect pixels(Area area) const { return {px(area.sx), py(area.sy), px(area.ex), py(area.ey)}; }

private:
    int MAXX;
    int MAXY;
};

}  // namespace enginecalc::plotex
