/*
 * Carries out typing and editing keys on a fixed row of cells. Every change keeps the number of
 * cells: an insertion drops the last one and a deletion adds a blank at the end. Cells never used
 * hold a zero byte, which is where the text ends.
 */
#include "ui/kit/edited_line.hpp"

namespace enginecalc {

void EditedLine::set_text(std::string_view text) {
    // Read before `assign` changes the size. With five cells "ab" gets three unused ones behind
    // it, and "abcdefg" is cut to "abcde".
    const std::size_t cells = cells_.size();
    cells_.assign(text).resize(cells, unused);
}

bool EditedLine::type(char character, Typing typing) {
    const auto accepted = filter_ != nullptr ? filter_(character) : character;
    if (!accepted) return false;
    if (typing == Typing::insert) {
        cells_.insert(cursor_, 1, *accepted).pop_back();
    } else {
        cells_[cursor_] = *accepted;
    }
    // In the last cell the cursor stays, so further typing replaces that cell.
    if (cursor_ < last_cell()) ++cursor_;
    return true;
}

bool EditedLine::edit(Key key) {
    // The second character is a zero byte, so the search for the line's end needs the array's
    // length passed along.
    constexpr char blank_cells[] = {' ', unused};
    switch (key) {
        case Key::backspace:
            // Nothing to delete, but the key still counts as handled.
            if (cursor_ == 0) break;
            --cursor_;
            [[fallthrough]];
        case Key::del: erase_at_cursor(); break;
        case Key::left:
            if (cursor_ > 0) step_to(cursor_ - 1);
            break;
        case Key::right:
            if (cursor_ < last_cell()) step_to(cursor_ + 1);
            break;
        case Key::home: cursor_ = 0; break;
        // An empty line gives npos + 1, which is 0.
        case Key::end: cursor_ = cells_.find_last_not_of(blank_cells, last_cell() - 1, sizeof blank_cells) + 1; break;
        default: return false;
    }
    return true;
}

void EditedLine::erase_at_cursor() {
    cells_.erase(cursor_, 1).push_back(' ');
}

/// The cell left behind joins the text, so that nothing typed further right is cut off from it.
void EditedLine::step_to(std::size_t cell) {
    // From the end of "ab", Right makes "ab " and a c typed there gives "ab c"; with the cell left
    // unused the text would still end at "ab".
    if (cells_[cursor_] == unused) cells_[cursor_] = ' ';
    cursor_ = cell;
}

}  // namespace enginecalc
