#include "ui/kit/layout.hpp"

namespace enginecalc {

void use_common_style(Screen& screen) {
    screen.text.set_vemo_shrift(25, 80, Colour::black);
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

void write_in(Screen& screen, Rect box, Cell cell, std::string_view text, Colour colour) {
    const Viewport outer_viewport = screen.raster.viewport();
    const Colour outer_colour = screen.text.vemo_getcolor();
    screen.raster.set_viewport({box});
    screen.text.vemo_setcolor(colour);
    screen.text.vemo_outtextxy_str(cell, text);
    screen.text.vemo_setcolor(outer_colour);
    screen.raster.set_viewport(outer_viewport);
}

}  // namespace enginecalc
