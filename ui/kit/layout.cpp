#include "ui/kit/layout.hpp"

#include "platform/code_page.hpp"

namespace enginecalc {

void use_common_style(Screen& screen) {
    screen.text.set_vemo_shrift(screen_rows, screen_columns, Colour::black);
    screen.frames.setram(grey_frames);
}

Rect screen_fraction(const Screen& screen, double left, double top, double right, double bottom) {
    const auto x = [&](double fraction) { return static_cast<int>(fraction * screen.MaxX()); };
    const auto y = [&](double fraction) { return static_cast<int>(fraction * screen.MaxY()); };
    return {x(left), y(top), x(right), y(bottom)};
}

void draw_dialog_window(Screen& screen, Rect outline, int groove) {
    screen.frames.setram(grey_frames);
    screen.frames.setram({.bevel_x = 4, .bevel_y = 4, .fill = true});
    screen.frames.draw_ramka(outline, Relief::raised);
    screen.frames.setram(grey_frames);
    screen.frames.draw_ramka(outline.inset(groove, groove), Relief::sunk);
}

void draw_answer_buttons(Screen& screen, Level& dialog, int yes_button, int no_button) {
    const int from_side = (dialog.panel().x2 - dialog.panel().x1) / 5 + dialog_margin;
    constexpr int from_foot = 15;
    screen.text.vemo_setcolor(Colour::red);
    dialog.draw_button(yes_button, {Corner::bottom_left, from_side, from_foot}, " Да "_cp);
    dialog.draw_button(no_button, {Corner::bottom_right, from_side, from_foot}, " Нет "_cp);
    screen.text.vemo_setcolor(Colour::black);
}

void write_in(Screen& screen, Rect box, Cell cell, std::string_view text, Colour colour) {
    const Viewport outer_viewport = screen.raster.viewport();
    const Rect first = screen.text.pixels_of({cell, cell});
    screen.raster.set_viewport({box});
    write_at(screen, {first.x1, first.y2}, text, colour);
    screen.raster.set_viewport(outer_viewport);
}

void write_at(Screen& screen, Point origin, std::string_view text, Colour colour) {
    const Colour outer_colour = screen.text.vemo_getcolor();
    screen.text.vemo_setcolor(colour);
    screen.text.vemo_outtextxy_grf(origin, text);
    screen.text.vemo_setcolor(outer_colour);
}

}  // namespace enginecalc
