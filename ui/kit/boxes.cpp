/*
 * Draws the wait boxes and runs the message box, which blocks until the user answers. Positions
 * come from fractions of the screen, heights mostly from rows of text. For a message, a layout is
 * chosen, stretched for the details and then used for saving the area, drawing, confining the
 * pointer and restoring, so all these steps agree on one rectangle.
 */
#include "ui/kit/boxes.hpp"

#include "platform/code_page.hpp"
#include "ui/kit/events.hpp"
#include "ui/kit/layout.hpp"
#include "ui/kit/saved_area.hpp"

namespace enginecalc {
namespace {

using namespace std::chrono_literals;

struct BoxLine {
    std::string_view text;
    Cell cell;
    Colour colour;
};

// The frame and the text grid are separate because the compact box is narrower than the area its
// cells are counted in.
struct MessageLayout {
    Rect box;
    Rect text_area;  ///< from whose corner the cells count
    int exit_row;
    Rect exit_button;
};

// Only the bottom edge moves, so the top stays where the caller placed it.
Rect with_rows_added(const Screen& screen, Rect area, int rows) {
    area.y2 += rows * screen.text.vemo_textheight();
    return area;
}

/// A box in the middle three fifths of the screen's width.
Rect wide_box(const Screen& screen, double top, int rows) {
    // Top and bottom get the same fraction, so the whole height comes from `rows`.
    return with_rows_added(screen, screen_fraction(screen, 0.2, top, 0.8, top), rows);
}

// Saves nothing; a caller that wants the screen back has to keep it before this call.
void draw_wait_box(Screen& screen, Rect box, Cell cell, std::string_view text) {
    constexpr FrameStyle blue_box{Colour::light_blue, Colour::dark_grey, Colour::blue, 2, 2, true};
    draw_frame(screen.raster, box, Relief::raised, blue_box);
    write_in(screen, box, cell, text, Colour::light_green);
}

// The columns centre the texts by hand: 32 characters start in column 9 and 25 in column 13, so
// both have their middle near column 25. A reworded text needs a new column.
BoxLine line_of(Message message) {
    switch (message) {
        case Message::no_data: return {"Нет данных. Расчет не проводился"_cp, {9, 2}, Colour::light_red};
        case Message::print_error: return {"Ошибка печати. Сохраняю в файл."_cp, {10, 2}, Colour::light_red};
        case Message::output_finished: break;
    }
    return {"Вывод информации завершен"_cp, {13, 2}, Colour::blue};
}

MessageLayout layout_of(const Screen& screen, MessageSize size) {
    if (size == MessageSize::compact) {
        // The bottom fraction, 0.38, lies above the top one, 0.42. Only the six rows added make
        // this a proper box.
        return {with_rows_added(screen, screen_fraction(screen, 0.25, 0.42, 0.75, 0.38), 6), wide_box(screen, 0.4, 6),
                4, screen_fraction(screen, 0.35, 0.50, 0.65, 0.58)};
    }
    const Rect box = wide_box(screen, 0.42, 6);
    return {box, box, 5, screen_fraction(screen, 0.35, 0.56, 0.65, 0.64)};
}

/// Room for the details, between the message and the exit button.
MessageLayout with_details(const Screen& screen, MessageLayout layout, int lines) {
    // The exit button moves as a whole, both edges by the same height, and its caption by the same
    // number of rows. With no details nothing changes.
    const int height = lines * screen.text.vemo_textheight();
    layout.box.y2 += height;
    layout.text_area.y2 += height;
    layout.exit_row += lines;
    layout.exit_button.y1 += height;
    layout.exit_button.y2 += height;
    return layout;
}

void draw_message(Screen& screen, const MessageLayout& layout, const BoxLine& line,
                  std::span<const std::string> details) {
    screen.frames.setram(grey_frames);
    screen.frames.setram({.fill = true});
    screen.frames.draw_ramka(layout.box, Relief::raised);
    write_in(screen, layout.text_area, line.cell, line.text, line.colour);
    const int cell_width = screen.text.cell_width();
    // Details start in the row right below the message and take its colour.
    for (int row = line.cell.row + 1; const std::string& detail : details) {
        // One character is one byte in the code page, so the size is also the width in cells.
        const int left = layout.box.x1 + (layout.box.width() - cell_width * static_cast<int>(detail.size())) / 2;
        // Pixels become a column of the text grid, counted from 1. With cells 8 pixels wide, a
        // start 72 pixels right of the grid's corner gives 72 / 8 + 1 = 10; a remainder is
        // dropped, which shifts the line left by less than one cell.
        write_in(screen, layout.text_area, {(left - layout.text_area.x1) / cell_width + 1, row++}, detail, line.colour);
    }
    write_in(screen, layout.text_area, {14, layout.exit_row}, "Выход  - Любая клавиша"_cp);
    // The caption is already in place, so the button's frame must be drawn without filling. The
    // setting is still in force when `message_box` draws the button sunk.
    screen.frames.setram({.fill = false});
    screen.frames.draw_ramka(layout.exit_button, Relief::raised);
}

}  // namespace

void warning(Screen& screen, Warning kind) {
    if (kind == Warning::loading_results) {
        return draw_wait_box(screen, wide_box(screen, 0.4, 3), {4, 2}, "Подождите, загружаются результаты расчета"_cp);
    }
    const Rect box = wide_box(screen, 0.7, 3);
    // Taken before the box is drawn, and put back at the same corner once the second is over.
    const Image under = screen.raster.get_image(box);
    draw_wait_box(screen, box, {9, 2}, "Подождите, корректируются установки"_cp);
    screen.input.delay(1s);
    screen.raster.put_image(box.top_left(), under);
}

void message_box(Screen& screen, Mouse& mouse, Message message, MessageSize size,
                 std::span<const std::string> details) {
    // The details have to be in the layout before the area is saved, or the grown part of the box
    // would stay on the screen.
    const MessageLayout layout = with_details(screen, layout_of(screen, size), static_cast<int>(details.size()));
    const SavedArea under = save_rect(screen, layout.box, "warbutt.bin");
    screen.raster.reset_viewport();
    draw_message(screen, layout, line_of(message), details);

    // The middle button is not among those allowed, so it does not close the box.
    wait_for_acknowledgement(screen, mouse, layout.exit_button, left_button | right_button);

    // Shown pressed for a tenth of a second, after a key as well as after a click.
    screen.frames.draw_ramka(layout.exit_button, Relief::sunk);
    screen.input.delay(100ms);
    under.restore_rect();
}

}  // namespace enginecalc
