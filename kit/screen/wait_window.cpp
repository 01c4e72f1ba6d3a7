/*
 * Draws a framed message with a progress bar under it and fills the bar as the percentage rises.
 * The call with 0 must come first, because it alone lays out the window and sets the bar's
 * rectangle that later calls fill.
 */
#include "kit/screen/wait_window.hpp"

#include "platform/code_page.hpp"

namespace enginecalc {
namespace {

constexpr std::string_view wait_text = " Ждите! Выполняется расчет... "_cp;
constexpr int grid_rows = 20;
constexpr int grid_columns = 70;
// The text's 30 characters give column (70 - 30) / 2 = 20.
constexpr Cell text_cell{(grid_columns - wait_text.size()) / 2, 10};

}  // namespace

void WaitWindow::calc_mess(int percent) {
    if (screen_ == nullptr) return;
    if (percent == 0) draw_window();
    fill_scroll_line(percent);
}

void WaitWindow::draw_window() {
    TextLayer& text = screen_->text;
    // The screen's text layer keeps this grid and colour afterwards.
    text.set_vemo_shrift(grid_rows, grid_columns, Colour::black);
    screen_->raster.reset_viewport();

    // The bottom edge lies under row 11, so the box spans rows 9 to 11, with the message in the
    // middle and the bar below.
    const auto [left, bottom] = text.vemo_gotoxy({text_cell.column, text_cell.row + 1});
    const Rect box{left, bottom - 3 * text.vemo_textheight(), left + text.vemo_textwidth(wait_text), bottom};
    screen_->raster.bar(box, Colour::light_cyan);
    screen_->frames.setram(
        {.light = Colour::white, .dark = Colour::dark_grey, .bevel_x = 2, .bevel_y = 2, .fill = false});
    screen_->frames.draw_ramka(box.inset(-2, -2), Relief::raised);
    text.vemo_outtextxy_str(text_cell, wait_text);

    bar_ = {box.x1 + 5, bottom - text.vemo_textheight(), box.x2 - 5, bottom - 5};
}

void WaitWindow::fill_scroll_line(int percent) {
    if (percent == 0) {
        screen_->raster.bar(bar_, Colour::white);
    } else {
        // Paints from the left edge each time, so a lower percentage does not shorten the bar.
        screen_->raster.bar({bar_.x1, bar_.y1, bar_.x1 + percent * (bar_.x2 - bar_.x1) / 100, bar_.y2}, Colour::blue);
    }
}

}  // namespace enginecalc
