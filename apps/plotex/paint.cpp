/*
 * Draws in virtual units by turning them into pixels of the given screen first, and builds the
 * text box on top of the plain field.
 */
#include "apps/plotex/paint.hpp"

namespace enginecalc::plotex {

void paint_field(Screen& screen, Area area, Colour fill, int depth) {
    const Rect outline = Units(screen).pixels(area);
    screen.raster.bar(outline, fill);
    if (depth == 0) return;
    // The sign of `depth` only picks the relief and its size goes into the bevel, so -1 gives a
    // sunken edge of one pixel.
    const FrameStyle bevel{Colour::white, Colour::dark_grey, fill, std::abs(depth), std::abs(depth)};
    draw_frame(screen.raster, outline, depth > 0 ? Relief::raised : Relief::sunk, bevel);
}

void paint_text(Screen& screen, Area area, std::string_view text, Colour fill, Colour front) {
    paint_field(screen, area, fill);
    const Units units(screen);
    screen.text.set_vemo_shrift(screen_rows, screen_columns, front);
    // Cut to whole pixels only after half the text is taken off, so the centre keeps its fraction:
    // edges 100 and 201 give 150.5, not 150.
    const double x = units.unrounded_x((area.sx + area.ex) / 2.0) - screen.text.vemo_textwidth(text) / 2;
    const double y = units.unrounded_y((area.sy + area.ey) / 2.0) + screen.text.vemo_textheight() / 2;
    screen.text.vemo_outtextxy_grf({static_cast<int>(x), static_cast<int>(y)}, text);
}

void paint_label(Screen& screen, const MyDiagram& diagram, int axis, Point origin) {
    const Units units(screen);
    TextLayer text = screen.text;
    for (const MyFreeChar& character : diagram.Metka[axis].FreeChar) {
        const int height = units.py(character.height());
        text.set_cell_size(units.px(character.size), height);
        text.vemo_setcolor(diagram.Color[character.color]);
        // `height` is added because the position passed is the character's lower edge, while its
        // own y is the upper one.
        text.vemo_simxy({units.px(origin.x + character.x), units.py(origin.y + character.y) + height}, character.ch);
    }
}

}  // namespace enginecalc::plotex
