/*
 * Draws into the shared pixel array, which has rows of a fixed length whatever the mode. Callers
 * give viewport coordinates; `drawable` translates the permitted screen area into the same
 * coordinates, and the drawing methods clip against it before `at_viewport` turns a point into an
 * array element without checking it. Polygons are built from bars and lines, and rectangles from
 * bars, so they inherit that clipping. Finished drawing raises `picture_changed` with release
 * order, so that a reader that acquires the flag also sees the pixels.
 */
#include "platform/raster.hpp"

#include <cmath>
#include <vector>

#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t image_header_size = 4;

// An odd width is padded to a whole byte: 5 pixels take 3 bytes, so a 5 by 3 image has 4 + 3 · 3 =
// 13 bytes.
std::size_t row_size(int width) {
    return (width + 1) / 2;
}

Rect moved(Rect area, int dx, int dy) {
    return {area.x1 + dx, area.y1 + dy, area.x2 + dx, area.y2 + dy};
}

/// The y of the line through `a` and `b` at `x`, to the nearest pixel.
int y_on_line(Point a, Point b, int x) {
    // A vertical line or a single point would otherwise divide by zero.
    if (a.x == b.x) return a.y;
    const double y = a.y + (double(b.y) - a.y) * (double(x) - a.x) / (double(b.x) - a.x);
    // Halves go towards the larger y below zero too: -2.5 becomes -2, where `std::round` would
    // give -3 and bend lines that cross the edge.
    return static_cast<int>(std::floor(y + 0.5));
}

Point transposed(Point p) {
    return {p.y, p.x};
}

}  // namespace

void Raster::set_mode(VideoMode mode) {
    block_.pixels.fill(Colour::black);
    // Has to precede `reset_viewport`, which reads the new mode back from the block.
    block_.mode = mode;
    block_.pointer.range = largest_mode.bounds();
    reset_viewport();
    set_palette(default_palette);
}

void Raster::set_palette(const Palette& palette) {
    block_.palette = palette;
    changed();
}

Rect Raster::drawable() const {
    const Rect screen = mode().bounds();
    // In a 640 by 350 mode, an area from (100, 50) to (299, 149) gives (0, 0) to (199, 99) with
    // clipping, and (-100, -50) to (539, 299) without.
    return moved(viewport_.clip ? screen.intersection(viewport_.area) : screen, -viewport_.area.x1, -viewport_.area.y1);
}

Colour Raster::pixel(Point at) const {
    // Reading ignores `clip`: pixels beside the viewport can be read, though not drawn on.
    const Rect screen = moved(mode().bounds(), -viewport_.area.x1, -viewport_.area.y1);
    return screen.contains(at) ? at_viewport(at.x, at.y) : Colour::black;
}

void Raster::set_pixel(Point at, Colour colour) {
    if (drawable().contains(at)) at_viewport(at.x, at.y) = colour;
    changed();
}

void Raster::line(Point from, Point to, Colour colour, LineStyle style) {
    // One pixel for each step along the longer axis, which is called x here; only the visible steps are taken.
    const bool steep = std::abs(double(to.y) - from.y) > std::abs(double(to.x) - from.x);
    Point a = steep ? transposed(from) : from;
    Point b = steep ? transposed(to) : to;
    // The loop counts upwards, so the dots start at the smaller end whichever way the line is
    // given.
    if (a.x > b.x) std::swap(a, b);

    const Rect visible = drawable();
    const int last = std::min(b.x, steep ? visible.y2 : visible.x2);
    for (int x = std::max(a.x, steep ? visible.y1 : visible.x1); x <= last; ++x) {
        // Counted from the line's true start, not from the first visible step, so clipping does
        // not shift the pattern: steps 0 and 1 are drawn, 2 and 3 left out.
        if (style == LineStyle::dotted && (long{x} - a.x) % 4 >= 2) continue;
        const Point along{x, y_on_line(a, b, x)};
        const Point p = steep ? transposed(along) : along;
        // The loop limits cover only the longer axis; the other one can still leave the visible
        // area.
        if (visible.contains(p)) at_viewport(p.x, p.y) = colour;
    }
    changed();
}

void Raster::rectangle(Rect outline, Colour colour) {
    const auto [x1, y1, x2, y2] = outline;
    for (Rect edge : {Rect{x1, y1, x2, y1}, Rect{x1, y2, x2, y2}, Rect{x1, y1, x1, y2}, Rect{x2, y1, x2, y2}}) {
        bar(edge, colour);
    }
}

void Raster::bar(Rect area, Colour colour) {
    if (area.x1 > area.x2) std::swap(area.x1, area.x2);
    if (area.y1 > area.y2) std::swap(area.y1, area.y2);
    area = area.intersection(drawable());
    // An empty height needs no such test, since the loop over the rows then does not run.
    if (area.x1 > area.x2) return;
    for (int y = area.y1; y <= area.y2; ++y) std::fill_n(&at_viewport(area.x1, y), area.width(), colour);
    changed();
}

void Raster::fill_polygon(std::span<const Point> corners, Colour colour) {
    if (corners.empty()) return;
    const auto after = [&](std::size_t i) { return corners[(i + 1) % corners.size()]; };
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);

    std::vector<int> crossings;
    for (int y = std::max(top.y, drawable().y1); y <= std::min(bottom.y, drawable().y2); ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // An edge from y 10 to y 20 counts in rows 10 to 19. A corner where the outline passes
            // through a row thus counts once, a peak twice or not at all, and the crossings always
            // come in pairs. Level edges never count.
            if ((corners[i].y <= y) != (after(i).y <= y)) {
                crossings.push_back(y_on_line(transposed(corners[i]), transposed(after(i)), y));
            }
        }
        std::ranges::sort(crossings);
        // Crossings at 10, 20, 30 and 40 fill 10 to 20 and 30 to 40, so where a polygon overlaps
        // itself a hole can remain.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) bar({crossings[i], y, crossings[i + 1], y}, colour);
    }
    // Adds what the row test leaves out, such as the lowest row and level edges.
    for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], after(i), colour);
}

std::size_t Raster::image_size(Rect area) {
    if (area.width() <= 0 || area.height() <= 0) return 0;
    return image_header_size + row_size(area.width()) * area.height();
}

Image Raster::get_image(Rect area) const {
    Image image;
    if (image_size(area) == 0) return image;
    image.reserve(image_size(area));
    append_bytes(image, static_cast<std::uint16_t>(area.width() - 1));
    append_bytes(image, static_cast<std::uint16_t>(area.height() - 1));
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; x += 2) {
            // The left pixel takes the high half: colours 4 and 10 give 0x4A. With an odd width
            // the last low half holds the pixel right of the area, which `put_image` skips because
            // `dx` stops at `width`.
            image += static_cast<char>(static_cast<int>(pixel({x, y})) << 4 | static_cast<int>(pixel({x + 1, y})));
        }
    }
    return image;
}

void Raster::put_image(Point top_left, std::string_view image) {
    if (image.size() < image_header_size) return;
    ByteReader reader(image);
    const int width = reader.take<std::uint16_t>() + 1;
    const int height = reader.take<std::uint16_t>() + 1;
    const Rect visible = drawable();
    for (int dy = 0; dy < height && reader.remaining() >= row_size(width); ++dy) {
        // Rows outside the visible area are taken as well, to keep the later ones in step.
        const std::string_view row = reader.take_bytes(row_size(width));
        for (int dx = 0; dx < width; ++dx) {
            const Point p{top_left.x + dx, top_left.y + dy};
            if (visible.contains(p)) at_viewport(p.x, p.y) = colour_number(row[dx / 2] >> (dx % 2 == 0 ? 4 : 0));
        }
    }
    changed();
}

}  // namespace enginecalc
