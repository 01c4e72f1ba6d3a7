/*
 * Turns cells of a text grid into pixels and draws characters there as polylines. A text's cell
 * becomes the bottom left pixel of its first character, and each character's strokes are scaled
 * from there to the cell and joined by raster lines. The cell size must be set first, since it
 * starts at 0 by 0.
 */
#include "kit/screen/text_layer.hpp"

namespace enginecalc {
namespace {

/// The first byte of a stroke is a point; the others are signed moves.
int nibble_value(int nibble, std::size_t index) {
    // A nibble of 15 is a move of -1, but in the start byte it stays 15.
    return index > 0 && nibble >= 8 ? nibble - 16 : nibble;
}

int oprdx(std::uint8_t byte, std::size_t index) {
    return nibble_value(byte >> 4, index);
}

int oprdy(std::uint8_t byte, std::size_t index) {
    return nibble_value(byte & 15, index);
}

}  // namespace

void TextLayer::set_vemo_shrift(int rows, int columns, Colour colour, int way, int tol) {
    // Whole division: pixels left over at the right and the bottom belong to no cell.
    vemo_width = raster_.mode().width / columns;
    vemo_height = raster_.mode().height / rows;
    vemo_color_font = colour;
    vemo_way = way;
    vemo_tol = tol;
}

Rect TextLayer::pixels_of(CellBlock block) const {
    return {(block.first.column - 1) * vemo_width, (block.first.row - 1) * vemo_height,
            block.last.column * vemo_width - 1, block.last.row * vemo_height - 1};
}

void TextLayer::vemo_outtextxy_str(Cell cell, std::string_view text, Clear clear) {
    const Rect first = pixels_of({cell, cell});
    vemo_outtextxy_grf({first.x1, first.y2}, text, clear);
}

void TextLayer::vemo_outtextxy_grf(Point origin, std::string_view text, Clear clear) {
    if (clear == Clear::yes) {
        raster_.bar({origin.x, origin.y - vemo_height + 1, origin.x + vemo_textwidth(text), origin.y}, vemo_bkcolor);
    }
    // Tested after the fill, so a text with its glyphs switched off still clears its background.
    if (vemo_way != 0) return;
    for (char code : text) {
        vemo_simxy(origin, code);
        origin.x += vemo_width;
    }
}

void TextLayer::vemo_simxy(Point origin, char code) {
    for (const Stroke& stroke : glyph_of(code, glyphs_)) paint_sim(origin, stroke.bytes());
}

void TextLayer::paint_sim(Point origin, std::span<const std::uint8_t> stroke) {
    if (vemo_tol != 0) return;
    int x = 0;
    int y = 0;
    for (std::size_t k = 0; k < stroke.size(); ++k) {
        const Point from = scaled(origin, x, y);
        x += oprdx(stroke[k], k);
        y += oprdy(stroke[k], k);
        // The first byte only places the pen; each later one draws from the point before it.
        if (k > 0) raster_.line(from, scaled(origin, x, y), vemo_color_font);
    }
}

Point TextLayer::scaled(Point origin, int grid_x, int grid_y) const {
    // The last grid column is the cell's last pixel at any cell width, so that box lines meet their neighbours.
    const int dx = grid_x == glyph_grid_width - 1 ? vemo_width - 1 : grid_x * vemo_width / glyph_grid_width;
    // Grid y grows upwards and pixel y downwards, hence the minus. In a cell 9 wide, column 7
    // lands on pixel 8, where plain scaling would give 7 * 9 / 8 = 7.
    return {origin.x + dx, origin.y - grid_y * vemo_height / glyph_grid_height};
}

Point TextLayer::vemo_gotoxy(Cell cell) {
    return position_ = {(cell.column - 1) * vemo_width, cell.row * vemo_height};
}

void TextLayer::vemo_outtext(std::string_view text) {
    // The position itself stays, so a second call without a new position writes over the first.
    vemo_outtextxy_grf({position_.x + vemo_width, position_.y}, text);
}

void TextLayer::set_vemo_pcgr(int tenths_x, int tenths_y) {
    // In a cell 8 wide, 5 tenths give 8 * 5 / 10 - 1 = 3.
    vemo_pcgr_x = tenths_x == 0 ? 0 : vemo_width * tenths_x / 10 - 1;
    vemo_pcgr_y = tenths_y == 0 ? 0 : vemo_height * tenths_y / 10 - 1;
}

void TextLayer::line_pcgr(Cell from, Cell to) {
    if (from.column != to.column && from.row != to.row) return;
    const auto inside = [this](Cell cell) {
        // The x offset runs from the cell's left edge, the y offset upwards from its bottom.
        return Point{(cell.column - 1) * vemo_width + vemo_pcgr_x - 1, cell.row * vemo_height - vemo_pcgr_y - 1};
    };
    raster_.line(inside(from), inside(to), vemo_color_font);
}

std::size_t TextLayer::vemo_image(CellBlock block) const {
    return std::min<std::size_t>(Raster::image_size(pixels_of(block)), 0xFFFF);
}

}  // namespace enginecalc
