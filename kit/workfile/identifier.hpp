#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enginecalc {

/// The name of a stored value: exactly six characters, blanks included.
class Identifier {
public:
    static constexpr std::size_t length = 6;

    constexpr Identifier(const char (&literal)[length + 1]) { std::copy_n(literal, length, characters_.begin()); }

    /// A shorter name is padded with blanks, a longer one cut.
    constexpr explicit Identifier(std::string_view name) {
        characters_.fill(' ');
        std::ranges::copy(name.substr(0, length), characters_.begin());
    }

    constexpr std::string_view view() const { return {characters_.data(), length}; }
    /// For a message.
    std::string utf8() const;

    friend bool operator==(const Identifier&, const Identifier&) = default;

    struct Hash {
        std::size_t operator()(const Identifier& id) const { return std::hash<std::string_view>{}(id.view()); }
    };

private:
    std::array<char, length> characters_{};
};

/// Splits identifiers written end to end: "AB0001AB0002".
std::vector<Identifier> identifier_list(std::string_view names);

}  // namespace enginecalc
