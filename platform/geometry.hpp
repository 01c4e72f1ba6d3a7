#pragma once

#include <algorithm>

namespace enginecalc {

/// In pixels; y grows downwards.
struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
};

/// In pixels, all four edges included.
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr int width() const { return x2 - x1 + 1; }
    constexpr int height() const { return y2 - y1 + 1; }
    constexpr Point top_left() const { return {x1, y1}; }
    constexpr bool contains(Point p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }

    /// Every edge moved inwards; outwards by negative distances.
    constexpr Rect inset(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 - dx, y2 - dy}; }

    /// Has no positive width or height if the two do not meet.
    constexpr Rect intersection(Rect other) const {
        return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2), std::min(y2, other.y2)};
    }

    /// The point of the rectangle that is nearest to `p`.
    constexpr Point nearest(Point p) const {
        return {std::max(x1, std::min(p.x, x2)), std::max(y1, std::min(p.y, y2))};
    }

    friend bool operator==(Rect, Rect) = default;
};

}  // namespace enginecalc
