// The four kinds of line that a menu description file is made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enginecalc {

/// Hands out the lines in turn. A line that is missing or is not of the kind asked for is a `Failure`.
class MenuLines {
public:
    /// Both included.
    struct Range {
        int lowest = -32768;
        int highest = 32767;
    };

    MenuLines(std::string_view text, std::string_view file_name);

    /// Whether only blank lines are left.
    bool at_end() const { return taken_ >= last_filled_; }

    std::string_view text();
    /// Up to the first blank, in UTF-8.
    std::string name();
    /// What follows the number is a comment.
    int number(Range range);
    /// `count` numbers, or those before `terminator`.
    std::vector<int> list(std::size_t count, Range range, std::optional<int> terminator = std::nullopt);

    /// Fails with a UTF-8 message about the line taken last.
    void require(bool condition, const std::string& fault) const;

private:
    int number_at(std::string_view rest, Range range) const;

    std::string file_name_;
    std::vector<std::string_view> lines_;
    std::size_t last_filled_;  ///< the number of the last line that is not blank
    std::size_t taken_ = 0;
};

}  // namespace enginecalc
