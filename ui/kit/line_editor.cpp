#include "ui/kit/line_editor.hpp"

#include "platform/ticker.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc {

void LineEditor::draw_line(Point corner, const EditedLine& line) {
    const Rect field = cells_at(corner, 0, line.cell_count());
    screen_.raster.bar(field, screen_.text.vemo_getbkcolor());
    write_in(screen_, field, {1, 1}, line.text());
}

Event LineEditor::edit_line(Point corner, EditedLine& line) {
    for (;;) {
        const Event event = blink_until_event(corner, line);
        const bool taken = event.key && take_key(*event.key, line);
        draw_line(corner, line);
        if (!taken) return event;
    }
}

Rect LineEditor::cells_at(Point corner, int first, int count) const {
    const int width = screen_.text.cell_width();
    const int left = corner.x + first * width;
    return {left, corner.y, left + count * width - 1, corner.y + screen_.text.vemo_textheight() - 1};
}

void LineEditor::draw_cursor(Point corner, const EditedLine& line) {
    const Rect cell = cells_at(corner, line.cursor(), 1).inset(0, 2);
    screen_.raster.line({cell.x1, cell.y2}, {cell.x2, cell.y2}, Colour::black);
    if (typing_ == Typing::insert) screen_.raster.line(cell.top_left(), {cell.x1, cell.y2}, Colour::black);
}

Event LineEditor::blink_until_event(Point corner, const EditedLine& line) {
    Ticker blink(screen_.block, std::chrono::milliseconds(400));
    for (bool lit = true;; lit = !lit) {
        draw_line(corner, line);
        if (lit) draw_cursor(corner, line);
        do {
            if (const auto event = poll_event(screen_, mouse_)) return *event;
            screen_.input.wait(blink.remaining());
        } while (!blink.due());
    }
}

bool LineEditor::take_key(Key key, EditedLine& line) {
    if (line.edit(key)) return true;
    if (key == Key::insert) {
        typing_ = typing_ == Typing::insert ? Typing::overwrite : Typing::insert;
        return true;
    }
    if (character_code(key) == 0 || key == Key::enter || key == Key::escape || key == Key::tab) return false;
    if (!line.type(static_cast<char>(character_code(key)), typing_)) screen_.input.beep();
    return true;
}

}  // namespace enginecalc
