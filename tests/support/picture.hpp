#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/screen/glyphs.hpp"
#include "platform/screen_block.hpp"

namespace enginecalc::test {

/// A copy of what a screen shows.
struct Picture {
    explicit Picture(const ScreenBlock& block);

    Colour at(Point p) const { return pixels.at(p.y * mode.width + p.x); }

    /// Where a UTF-8 text stands, drawn in one colour at the cell size of the 25 × 80 grid.
    std::optional<Rect> find(std::string_view text, GlyphSet glyphs = GlyphSet::plotter) const;
    /// The same in any of the usual glyph sets.
    std::optional<Rect> locate(std::string_view text) const;

    /// Writes NAME.ppm into the directory that ENGINECALC_PICTURES names, if it is set.
    void save(std::string_view name) const;

    /// The palette is left out: some programs cycle it.
    bool operator==(const Picture& other) const { return mode == other.mode && pixels == other.pixels; }

    VideoMode mode;
    Palette palette;
    std::vector<Colour> pixels;
};

}  // namespace enginecalc::test
