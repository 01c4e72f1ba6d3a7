// Which rows of a table's body are in sight, and which are marked. Rows count from 0; the last is the end line.
#pragma once

#include <optional>

namespace enginecalc::resview {

enum class Move { line_down, page_down, to_end, line_up, page_up, to_top };

class Scroll {
public:
    Scroll(int row_count, int visible_rows) : row_count_(row_count), visible_rows_(visible_rows) {}

    int first() const { return first_; }
    int visible_rows() const { return visible_rows_; }
    int end_line() const { return row_count_ - 1; }

    bool at_top() const { return first_ == 0; }
    /// The end line is in sight.
    bool at_end() const { return first_ + visible_rows_ >= row_count_; }

    /// False, and nothing moves, if the body is at that end already.
    bool scroll_table(Move move);
    /// Moves as little as will bring the row into sight.
    void reveal(int row);

private:
    int row_count_;
    int visible_rows_;
    int first_ = 0;
};

/// Both rows included.
struct Block {
    int start;
    int end;

    bool contains(int row) const { return row >= start && row <= end; }
};

/// The cursor that marks a block: first its start, then its end. A block has at least two rows, and never the end line.
class BlockCursor {
public:
    /// Starts on the first row in sight, and scrolls the body to stay in sight.
    explicit BlockCursor(Scroll& scroll) : scroll_(scroll), row_(scroll.first()) {}

    /// From the start, if that is set, to the cursor.
    Block highlighted() const { return {start_.value_or(row_), row_}; }

    bool at_top() const { return row_ == (start_ ? *start_ + 1 : 0); }
    bool at_end() const { return row_ == scroll_.end_line(); }
    void up();
    void down();

    /// Marks the cursor's row, which must not be the end line. The second mark gives the block.
    std::optional<Block> mark();

private:
    Scroll& scroll_;
    int row_;
    std::optional<int> start_;
};

}  // namespace enginecalc::resview
