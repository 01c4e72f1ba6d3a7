/*
 * Copies a screen's pixels and finds text in them by drawing the same text on a private screen and
 * comparing shapes. A search makes one stencil in the picture's own video mode and tries it at
 * each place where it fits whole. The colours do not matter, as long as the letters share one that
 * the blank pixels between them lack.
 */
#include "tests/support/picture.hpp"

#include <cstdlib>

#include "kit/screen/screen.hpp"
#include "platform/file.hpp"
#include "platform/format.hpp"

namespace enginecalc::test {
namespace {

/// A text's pixels, and the blank ones among them, as offsets from its top left corner.
struct Stencil {
    Rect cells;
    // Offsets count in rows of the mode's width: pixel {3, 2} of a mode 640 wide is 2 * 640 + 3 =
    // 1283.
    std::vector<int> ink;
    std::vector<int> paper;
};

Stencil stencil_of(std::string_view text, GlyphSet glyphs, VideoMode mode) {
    SharedScreen scratch = SharedScreen::create_private();
    scratch.block().mode = mode;
    Screen screen(scratch, glyphs);
    screen.text.set_vemo_shrift(screen_rows, screen_columns, Colour::white);
    const std::string codes = to_font_codes(text);
    screen.text.vemo_outtextxy_str({1, 1}, codes);

    Stencil stencil{screen.text.pixels_of({{1, 1}, {static_cast<int>(codes.size()), 1}})};
    // Frames and neighbouring lines may cross the top and the foot of a cell.
    const Rect letters = stencil.cells.inset(0, stencil.cells.height() / 4);
    for (int y = 0; y <= stencil.cells.y2; ++y) {
        for (int x = 0; x <= stencil.cells.x2; ++x) {
            if (screen.raster.pixel({x, y}) == Colour::white) {
                stencil.ink.push_back(y * mode.width + x);
            } else if (letters.contains({x, y})) {
                // A blank pixel in the upper or lower margin goes into neither list, while ink
                // counts there too.
                stencil.paper.push_back(y * mode.width + x);
            }
        }
    }
    return stencil;
}

// The pixel under the first ink offset sets the colour to look for. One paper pixel is tested
// before the ink, so that a plain area is rejected at once. A text that draws nothing has no ink,
// and at(0) throws.
bool fits(const Stencil& stencil, const Colour* corner) {
    const Colour colour = corner[stencil.ink.at(0)];
    const auto inked = [&](int offset) { return corner[offset] == colour; };
    return !inked(stencil.paper.front()) && std::ranges::all_of(stencil.ink, inked) &&
           std::ranges::none_of(stencil.paper, inked);
}

}  // namespace

Picture::Picture(const ScreenBlock& block) : mode(block.mode), palette(block.palette) {
    for (int y = 0; y < mode.height; ++y) pixels.insert(pixels.end(), block.row(y), block.row(y) + mode.width);
}

std::optional<Rect> Picture::find(std::string_view text, GlyphSet glyphs) const {
    const Stencil stencil = stencil_of(text, glyphs, mode);
    for (int y = 0; y + stencil.cells.y2 < mode.height; ++y) {
        // With a mode 640 wide and x2 = 79, the last x tried is 560, since 560 + 79 = 639.
        for (int x = 0; x + stencil.cells.x2 < mode.width; ++x) {
            if (fits(stencil, &pixels[y * mode.width + x]))
                return Rect{x, y, x + stencil.cells.x2, y + stencil.cells.y2};
        }
    }
    return std::nullopt;
}

std::optional<Rect> Picture::locate(std::string_view text) const {
    for (GlyphSet glyphs : {GlyphSet::plotter, GlyphSet::standard, GlyphSet::kodex}) {
        if (auto place = find(text, glyphs)) return place;
    }
    return std::nullopt;
}

void Picture::save(std::string_view name) const {
    const char* directory = std::getenv("ENGINECALC_PICTURES");
    if (directory == nullptr) return;
    std::string file = format("P6 %d %d 255\n", mode.width, mode.height);
    for (Colour colour : pixels) {
        const std::uint32_t rgb = shade_rgb(palette[static_cast<int>(colour)]);
        // The cast keeps the low byte, so 0x12AB34 is written as 12, AB, 34.
        for (int shift : {16, 8, 0}) file += static_cast<char>(rgb >> shift);
    }
    replace_file(std::string(directory) + '/' + std::string(name) + ".ppm", file);
}

}  // namespace enginecalc::test
