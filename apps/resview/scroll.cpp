/*
 * Moves the window of rows in sight and the block cursor over a table; each cursor step makes
 * Scroll follow it.
 */
#include "apps/resview/scroll.hpp"

#include <algorithm>

namespace enginecalc::resview {

bool Scroll::scroll_table(Move move) {
    const bool downwards = move == Move::line_down || move == Move::page_down || move == Move::to_end;
    if (downwards ? at_end() : at_top()) return false;

    const int page = visible_rows_ - 1;  // two pages have a row in common
    constexpr int blank_rows_at_end = 2;
    switch (move) {
        case Move::line_down: ++first_; break;
        case Move::page_down: first_ += page; break;
        // With 30 rows and 10 in sight this gives 22, which leaves two blank rows below the end
        // line.
        case Move::to_end: first_ = row_count_ + blank_rows_at_end - visible_rows_; break;
        case Move::line_up: --first_; break;
        case Move::page_up: first_ = std::max(first_ - page, 0); break;
        case Move::to_top: first_ = 0; break;
    }
    return true;
}

void Scroll::reveal(int row) {
    first_ = std::clamp(first_, row - visible_rows_ + 1, row);
}

void BlockCursor::up() {
    if (!at_top()) scroll_.reveal(--row_);
}

void BlockCursor::down() {
    if (!at_end()) scroll_.reveal(++row_);
}

std::optional<Block> BlockCursor::mark() {
    if (start_) return highlighted();

    start_ = row_;
    down();
    if (at_end()) {  // no second row is left for this block
        // Cleared before up(): with a start set, at_top() already holds one row below it, and the
        // cursor would not move back.
        start_.reset();
        up();
    }
    return std::nullopt;
}

}  // namespace enginecalc::resview
