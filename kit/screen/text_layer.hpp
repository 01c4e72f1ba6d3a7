#pragma once

#include <string_view>

#include "kit/screen/glyphs.hpp"
#include "platform/raster.hpp"

namespace enginecalc {

/// Counted from 1.
struct Cell {
    int column;
    int row;
};

/// Both corners included.
struct CellBlock {
    Cell first;
    Cell last;
};

/// The grid of the interactive programs.
inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

/// Whether a text first fills its cells with the background colour.
enum class Clear { no, yes };

/// A grid of character cells over the viewport, written into with the stroke font. Texts are in the code page.
class TextLayer {
public:
    TextLayer(Raster& raster, GlyphSet glyphs) : raster_(raster), glyphs_(glyphs) {}

    /// Lays the grid over the present screen. A `way` or `tol` other than 0 switches the glyphs off.
    void set_vemo_shrift(int rows, int columns, Colour colour, int way = 0, int tol = 0);

    /// In pixels, for a character of a size of its own.
    void set_cell_size(int width, int height) {
        vemo_width = width;
        vemo_height = height;
    }

    void vemo_setcolor(Colour colour) { vemo_color_font = colour; }
    Colour vemo_getcolor() const { return vemo_color_font; }
    Colour vemo_setbkcolor(Colour colour) { return vemo_bkcolor = colour; }
    Colour vemo_getbkcolor() const { return vemo_bkcolor; }

    int cell_width() const { return vemo_width; }
    int vemo_textwidth(std::string_view text) const { return static_cast<int>(text.size()) * vemo_width; }
    int vemo_textheight() const { return vemo_height; }
    Rect pixels_of(CellBlock block) const;

    void vemo_outtextxy_str(Cell cell, std::string_view text, Clear clear = Clear::no);
    /// `origin` is the bottom left pixel of the first character's cell.
    void vemo_outtextxy_grf(Point origin, std::string_view text, Clear clear = Clear::no);
    void vemo_simxy(Point origin, char code);

    /// Moves the position to the cell's left edge, on the pixel row just under it, and returns it.
    Point vemo_gotoxy(Cell cell);
    /// Writes from one cell to the right of the position.
    void vemo_outtext(std::string_view text);

    /// Where in their cells the lines of `line_pcgr` run, in tenths of a cell.
    void set_vemo_pcgr(int tenths_x, int tenths_y);
    /// Draws only along a row or a column.
    void line_pcgr(Cell from, Cell to);

    void clrfield(CellBlock block) { raster_.bar(pixels_of(block), vemo_bkcolor); }
    /// The size of the block's image, at most 0xFFFF.
    std::size_t vemo_image(CellBlock block) const;
    Image vemo_gettext(CellBlock block) const { return raster_.get_image(pixels_of(block)); }
    void vemo_puttext(Cell cell, const Image& image) { raster_.put_image(pixels_of({cell, cell}).top_left(), image); }
    /// Copies the block so that its first cell lands on `to`.
    void move_size(CellBlock block, Cell to) { vemo_puttext(to, vemo_gettext(block)); }

private:
    void paint_sim(Point origin, std::span<const std::uint8_t> stroke);
    Point scaled(Point origin, int grid_x, int grid_y) const;

    Raster& raster_;
    GlyphSet glyphs_;
    Point position_;

    int vemo_width = 0;
    int vemo_height = 0;
    Colour vemo_color_font = Colour::black;
    Colour vemo_bkcolor = Colour::black;
    int vemo_way = 0;
    int vemo_tol = 0;
    int vemo_pcgr_x = 0;
    int vemo_pcgr_y = 0;
};

}  // namespace enginecalc
