#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace enginecalc {

/// The name of a stored value: exactly six characters, blanks included.
class Identifier {
public:
    static constexpr std::size_t length = 6;

    constexpr Identifier(const char (&literal)[length + 1]) { std::copy_n(literal, length, characters_.begin()); }

    /// A shorter name is padded with blanks, a longer one cut.
    constexpr explicit Identifier(std::string_view name) {
        // Of a fixed length, as in the records of a directory, the copy takes two instructions.
        if (name.size() >= length) {
            std::copy_n(name.begin(), length, characters_.begin());
            return;
        }
        characters_.fill(' ');
        std::ranges::copy(name, characters_.begin());
    }

    constexpr std::string_view view() const { return {characters_.data(), length}; }
    /// For a message.
    std::string utf8() const;

    /// Every program compares and hashes thousands of names at its start, so they are taken as one number.
    friend constexpr bool operator==(const Identifier& a, const Identifier& b) {
        if (std::is_constant_evaluated()) return a.characters_ == b.characters_;
        return a.bits() == b.bits();
    }

    /// Its high bits are the best mixed.
    struct Hash {
        std::size_t operator()(const Identifier& id) const { return of(id.bits()); }
        /// Of the name's bytes taken as one number.
        static constexpr std::size_t of(std::uint64_t bits) { return bits * 0x9e3779b97f4a7c15ULL; }
    };

private:
    std::uint64_t bits() const {
        std::uint64_t bits = 0;
        std::memcpy(&bits, characters_.data(), length);
        return bits;
    }

    std::array<char, length> characters_{};
};

/// Splits identifiers written end to end: "AB0001AB0002".
std::vector<Identifier> identifier_list(std::string_view names);

}  // namespace enginecalc
