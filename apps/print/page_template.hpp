// The sheet that tables are printed on: a frame, with a stamp at its foot.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"

namespace enginecalc::printing {

inline constexpr std::string_view page_template_file = "print\\standart.ver";

/// Lines and columns count from 0.
struct PageTemplate {
    /// The rule, the stamp and the frame's bottom edge.
    static constexpr int stamp_lines = 3;
    /// Stay empty between a table and the stamp.
    static constexpr int gap_lines = 2;

    std::vector<std::string> lines;
    int left = 0;        ///< the column of the frame's left edge
    int right = 0;       ///< the column of its right edge
    int stamp_rule = 0;  ///< the line that parts the stamp from the tables

    int length() const { return static_cast<int>(lines.size()); }
    int width() const { return static_cast<int>(lines.front().size()); }
};

/// A `Failure` if the text has no frame, or one too small to hold a table.
PageTemplate parse_page_template(std::string_view text);

PageTemplate load_page_template();

/// What is filled into the stamp.
struct Stamp {
    Date date;
    std::string key;
    std::optional<int> page_number;  ///< none leaves the field as the template has it
};

/// The line with the fields behind the words "Дата", "Ключ" and "Лист" filled in.
std::string stamped(std::string line, const Stamp& stamp);

}  // namespace enginecalc::printing
