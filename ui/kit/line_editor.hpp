#pragma once

#include "ui/kit/edited_line.hpp"
#include "ui/kit/events.hpp"

namespace enginecalc {

/// Edits lines on the screen, under a blinking cursor. Insert mode lasts from one line to the next.
class LineEditor {
public:
    LineEditor(Screen& screen, Mouse& mouse) : screen_(screen), mouse_(mouse) {}

    /// `corner` is the top left pixel of the first cell.
    void draw_line(Point corner, const EditedLine& line);

    /// Returns the first click, or the first key that is not for editing.
    Event edit_line(Point corner, EditedLine& line);

private:
    Rect cells_at(Point corner, int first, int count) const;
    void draw_cursor(Point corner, const EditedLine& line);
    Event blink_until_event(Point corner, const EditedLine& line);
    /// False if the key is the caller's.
    bool take_key(Key key, EditedLine& line);

    Screen& screen_;
    Mouse& mouse_;
    Typing typing_ = Typing::overwrite;
};

}  // namespace enginecalc
