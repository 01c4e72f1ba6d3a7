// printf-style formatting into the code page, checked while compiling.
#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <variant>

#include "platform/code_page.hpp"

namespace enginecalc {

using FormatArgument = std::variant<double, std::string_view>;

/// A UTF-8 literal with one conversion for each argument: %s for a text in the code page; %f, %e, %g or %d for a
/// number of any type, which %d truncates. Flags, width and precision are those of printf.
template <class... Args>
struct FormatLiteral : EncodedLiteral<128> {
    template <std::size_t N>
    consteval FormatLiteral(const char (&literal)[N]) : EncodedLiteral(literal) {
        const std::array<bool, sizeof...(Args)> is_number{std::is_arithmetic_v<Args>...};
        const auto one_of = [](std::string_view set, char c) { return std::ranges::count(set, c) != 0; };
        std::size_t used = 0;
        for (std::size_t at = 0; at < size; ++at) {
            if (bytes[at] != '%' || bytes.at(++at) == '%') continue;
            while (one_of("-+ .0123456789", bytes.at(at))) ++at;
            if (!one_of(is_number.at(used++) ? "fegd" : "s", bytes[at]))
                throw "the conversion does not fit its argument";
        }
        if (used != is_number.size()) throw "more arguments than conversions";
    }
};

template <class... Args>
using Format = FormatLiteral<std::type_identity_t<Args>...>;

template <class T>
FormatArgument format_argument(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<double>(value);
    } else {
        return std::string_view(value);
    }
}

/// A conversion of a number, such as "%-8.3f", taken apart.
struct NumberConversion {
    bool left = false;  ///< flag "-"
    bool plus = false;
    bool space = false;
    bool zeros = false;
    std::size_t width = 0;
    std::optional<int> precision;
    char type = 'f';
};

/// Nothing for what printf does not define, or is too wide to be worth the trouble.
std::optional<NumberConversion> number_conversion(std::string_view conversion);

/// Just after the conversion that begins with the '%' at `start`; npos if it does not end.
std::size_t conversion_end(std::string_view pattern, std::size_t start);

/// One argument as `append_format_checked` prints it through `conversion` (not "%%"), which `number` holds taken apart
/// where it is a number's: a row of a table takes its conversions apart once for all its figures.
void append_converted(std::string& text, std::string_view conversion, const std::optional<NumberConversion>& number,
                      const FormatArgument& argument);

/// The most that `number_at` writes: a width of at most 100, or the 309 digits of the largest double.
inline constexpr std::size_t most_number_bytes = 512;

/// A number as `append_converted` prints it, at `out`, which has room for `most_number_bytes`; the end of what it
/// wrote.
char* number_at(char* out, std::string_view conversion, const std::optional<NumberConversion>& number, double value);

/// What `format` does after its checks.
std::string format_checked(std::string_view pattern, std::span<const FormatArgument> arguments);
/// The same at the end of `text`.
void append_format_checked(std::string& text, std::string_view pattern, std::span<const FormatArgument> arguments);

/// `format("Страница %3d", page)`, in the code page.
template <class... Args>
std::string format(const Format<Args...>& pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{format_argument(args)...};
    return format_checked(pattern.view(), arguments);
}

}  // namespace enginecalc
