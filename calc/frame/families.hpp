// Identifier families that several calculations share. Regimes, cylinders and cranks count from 1.
#pragma once

#include <span>
#include <variant>

#include "kit/workfile/identifier.hpp"
#include "platform/format.hpp"

namespace enginecalc {

/// Regimes: 1 minimum speed, 2 second speed, 3 maximum torque, 4 fourth speed, 5 rated, 6 maximum idle speed.
inline constexpr int regime_count = 6;
inline constexpr int rated_regime = 5;

inline constexpr int most_cylinders = 12;

/// A whole number or a text, as a name pattern converts it.
using NameArgument = std::variant<long long, std::string_view>;

/// The pattern of a family's names, checked while compiling: the characters of the name, and for each argument %s for
/// a text, %d for a whole number, or %0Nd for one of at least N digits, as printf prints them.
template <class... Args>
struct NamePattern {
    std::string_view text;

    template <std::size_t N>
    consteval NamePattern(const char (&literal)[N]) : text(literal, N - 1) {
        const std::array<bool, sizeof...(Args)> is_number{std::is_integral_v<Args>...};
        std::size_t used = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (static_cast<unsigned char>(text[at]) >= 0x80) throw "a name has no such character";
            if (text[at] != '%') continue;
            if (text.at(++at) == '0') {
                if (const char width = text.at(++at); width < '1' || width > '9') throw "a width is one digit";
                ++at;
            }
            if (text.at(at) != (is_number.at(used++) ? 'd' : 's')) throw "the conversion does not fit its argument";
        }
        if (used != is_number.size()) throw "more arguments than conversions";
    }
};

/// What `numbered` does after its checks.
Identifier name_of(std::string_view pattern, std::span<const NameArgument> arguments);

/// `numbered("HU%04d", 10 + n)`
template <class... Args>
Identifier numbered(const NamePattern<std::type_identity_t<Args>...>& pattern, Args... args) {
    const std::array<NameArgument, sizeof...(Args)> arguments{NameArgument(args)...};
    return name_of(pattern.text, arguments);
}

/// The BA and BC families write the rated regime as 0.
constexpr int regime_digit(int regime) {
    return regime == rated_regime ? 0 : regime;
}

/// The regime's crankshaft speed, 1/min.
inline Identifier speed_id(int regime) {
    return regime == rated_regime ? "AB0004" : numbered("BA0%d95", regime - 1);
}

/// A value of the regime's thermal calculation.
inline Identifier thermal_id(int regime, int suffix) {
    return numbered("BA0%d%02d", regime_digit(regime), suffix);
}

/// Degrees after cylinder 1, for the cylinders from 2 on.
inline Identifier firing_angle_id(int cylinder) {
    return numbered("DA%04d", 141 + cylinder);
}

/// The cylinder's pressure curve, MPa.
inline Identifier pressure_id(int regime, int cylinder) {
    return numbered("PIN%d%02d", regime, cylinder - 1);
}

/// The cylinder's curve of a force, kN; `family` is "T00", "K00", "KS0" and so on.
inline Identifier force_id(std::string_view family, int regime, int cylinder) {
    return numbered("%s%d%02d", family, regime, cylinder);
}

/// What the last digit of a journal's identifier selects.
enum class JournalValue { curve, maximum, minimum, mean, loop_mean };

/// Torque ("MSS", "MKS") or load ("RSS", "RKS", ...) on the crank's pin or on the main journal behind it.
inline Identifier journal_id(std::string_view family, int regime, int crank, JournalValue value = JournalValue::curve) {
    return numbered("%s%d%d%d", family, regime, crank, static_cast<int>(value));
}

}  // namespace enginecalc
