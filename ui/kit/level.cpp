#include "ui/kit/level.hpp"

namespace enginecalc {
namespace {

constexpr int bevel = 2;
constexpr FrameStyle button_style{Colour::white, Colour::dark_grey, Colour::light_grey, bevel, bevel};

/// `width` and `height` are the distances between opposite edges.
Rect placed(Rect panel, ButtonPlace place, int width, int height) {
    const bool at_left = place.corner == Corner::top_left || place.corner == Corner::bottom_left;
    const bool at_top = place.corner == Corner::top_left || place.corner == Corner::top_right;
    const int x = at_left ? panel.x1 + place.dx : panel.x2 - place.dx - width;
    const int y = at_top ? panel.y1 + place.dy : panel.y2 - place.dy - height;
    return {x, y, x + width, y + height};
}

}  // namespace

void Level::draw_button(int item, ButtonPlace place, std::string_view caption, Relief relief) {
    constexpr int both_bevels = 2 * (bevel - 1);
    constexpr int caption_margins = 4;
    const TextLayer& text = screen_.text;
    const int caption_width = place.width != 0 ? place.width * text.cell_width() : text.vemo_textwidth(caption);

    if (item >= std::ssize(ext_cont_button)) ext_cont_button.resize(item + 1);
    ext_cont_button.at(item) = placed(ext_cont_square, place, caption_width + caption_margins + both_bevels,
                                      text.vemo_textheight() + both_bevels);
    screen_.raster.bar(button(item), button_style.face);
    draw_button(item, relief, caption);
}

void Level::draw_button(int item, Relief relief, std::string_view caption) {
    const Rect outline = button(item);
    draw_frame(screen_.raster, outline, relief, button_style);
    if (caption.empty()) return;
    screen_.raster.bar(outline.inset(bevel, bevel), button_style.face);
    screen_.text.vemo_outtextxy_grf({outline.x1 + bevel + 2, outline.y2 - 1}, caption);
}

void Level::draw_buttons(Relief relief) {
    for (int item = 0; item < std::ssize(ext_cont_button); ++item) draw_button(item, relief);
}

void Level::press_button(int item, std::chrono::milliseconds time) {
    draw_button(item, Relief::sunk);
    screen_.input.delay(time);
    draw_button(item, Relief::raised);
}

std::optional<int> Level::button_at(Point point) const {
    const auto hit = std::ranges::find_if(ext_cont_button, [&](Rect outline) { return holds(outline, point); });
    if (hit == ext_cont_button.end()) return std::nullopt;
    return static_cast<int>(hit - ext_cont_button.begin());
}

bool Level::holds(Rect area, Point point) const {
    return (edges_ == Edges::inside ? area : area.inset(1, 1)).contains(point);
}

}  // namespace enginecalc
