// What the editing keys do to a line of text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.hpp"

namespace enginecalc {

/// The character to store for a typed one; nothing if it is refused.
using Filter = std::optional<char> (*)(char typed);

enum class Typing { overwrite, insert };

/// A fixed number of cells with a cursor. Texts are in the code page.
class EditedLine {
public:
    explicit EditedLine(std::size_t cells, Filter filter = nullptr) : cells_(cells, unused), filter_(filter) {}

    /// Up to the first cell that was never used.
    std::string text() const { return cells_.substr(0, cells_.find(unused)); }
    /// The cursor stays where it is.
    void set_text(std::string_view text);

    int cell_count() const { return static_cast<int>(cells_.size()); }
    int cursor() const { return static_cast<int>(cursor_); }

    /// False if the filter refuses the character.
    bool type(char character, Typing typing);
    /// Acts on Backspace, Del, Left, Right, Home and End; false for any other key.
    bool edit(Key key);

private:
    static constexpr char unused = '\0';

    std::size_t last_cell() const { return cells_.size() - 1; }
    void erase_at_cursor();
    void step_to(std::size_t cell);

    std::string cells_;
    Filter filter_;
    std::size_t cursor_ = 0;
};

}  // namespace enginecalc
