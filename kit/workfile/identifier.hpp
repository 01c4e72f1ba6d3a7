#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

    /// Mixes the six bytes as one number, which is several times faster than hashing them as a string.
    struct Hash {
        std::size_t operator()(const Identifier& id) const {
            std::uint64_t bits = 0;
            std::memcpy(&bits, id.characters_.data(), length);
            bits = (bits ^ (bits >> 33)) * 0xff51afd7ed558ccdULL;
            bits = (bits ^ (bits >> 33)) * 0xc4ceb9fe1a85ec53ULL;
            return bits ^ (bits >> 33);
        }
    };

private:
    std::array<char, length> characters_{};
};

/// Splits identifiers written end to end: "AB0001AB0002".
std::vector<Identifier> identifier_list(std::string_view names);

}  // namespace enginecalc
