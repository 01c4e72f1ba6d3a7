// The tables of inputs as the shell holds them while it runs.
#pragma once

#include "host/shell/input_groups.hpp"
#include "ui/kit/input_table.hpp"

namespace enginecalc::shell {

/// Texts are in the font's codes.
struct InputRow {
    Identifier id;
    std::string label;
    float value = 0;
    bool changed = false;
    bool marked = false;

    /// Right-aligned in `value_width` cells.
    std::string value_text() const;
};

inline constexpr int label_width = 58;
inline constexpr int value_width = 12;

struct InputSheet {
    std::string title;
    std::vector<InputRow> rows;

    /// From the current project.
    void read_values();
    /// As dataprint takes it.
    InputTable for_printing() const;
};

/// `title` is UTF-8.
InputSheet make_sheet(std::string_view title, std::string_view patterns, std::span<const Assignment> labels);

/// Stores what was typed for a row. False if it is not a number that the row can hold.
[[nodiscard]] bool enter_value(InputRow& row, std::string_view text);

}  // namespace enginecalc::shell
