#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enginecalc::help {

// What the viewer has room for, in characters.
inline constexpr int title_columns = 56;
inline constexpr int text_columns = 70;

/// In the code page.
struct Topic {
    std::string title;               ///< the rest of the mark's line
    std::vector<std::string> lines;  ///< up to the next mark, without empty lines at the end
};

/// The topic at the mark of this number, counted from 1. Nothing if the index lacks it or does not point at a mark.
std::optional<Topic> find_topic(std::string_view index, std::string_view text, int number);

}  // namespace enginecalc::help
