#include "platform/format.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

/// Room for what printf makes of any double by a conversion that `number_conversion` takes: the largest has 309 digits.
constexpr std::size_t widest_printed = 400;

template <class T>
void append_printed(std::string& text, const std::string& conversion, T value) {
    std::array<char, widest_printed> printed;
    const int length = std::snprintf(printed.data(), printed.size(), conversion.c_str(), value);
    text.append(printed.data(), std::min<std::size_t>(length, printed.size() - 1));
}

/// At `out`, which has room for `most_number_bytes`.
char* printed_at(char* out, const std::string& conversion, double value) {
    static_assert(widest_printed <= most_number_bytes);
    const int length = std::snprintf(out, widest_printed, conversion.c_str(), value);
    return out + std::min<std::size_t>(length, widest_printed - 1);
}

/// Whether a printed number shows no digit but 0, as "-0.000" does; an exponent does not count.
bool rounds_to_zero(std::string_view printed) {
    const std::string_view mantissa = printed.substr(0, printed.find_first_of("eE"));
    return mantissa.find_first_of("123456789") == mantissa.npos;
}

}  // namespace

std::optional<NumberConversion> number_conversion(std::string_view conversion) {
    constexpr std::size_t widest = 100;
    NumberConversion parsed{.type = conversion.back()};
    conversion = conversion.substr(1, conversion.size() - 2);
    for (; !conversion.empty() && std::string_view("-+ 0").find(conversion[0]) != std::string_view::npos;
         conversion.remove_prefix(1)) {
        parsed.left |= conversion[0] == '-';
        parsed.plus |= conversion[0] == '+';
        parsed.space |= conversion[0] == ' ';
        parsed.zeros |= conversion[0] == '0';
    }
    // More than `widest` is refused before it can overflow.
    const auto take_number = [&](auto& number) {
        for (;
             !conversion.empty() && conversion[0] >= '0' && conversion[0] <= '9' && std::cmp_less_equal(number, widest);
             conversion.remove_prefix(1)) {
            number = 10 * number + (conversion[0] - '0');
        }
    };
    take_number(parsed.width);
    if (conversion.starts_with('.')) {
        conversion.remove_prefix(1);
        take_number(parsed.precision.emplace(0));
    }
    if (!conversion.empty() || parsed.width > widest || parsed.precision.value_or(0) > static_cast<int>(widest)) {
        return std::nullopt;
    }
    return parsed;
}

namespace {

/// A finite number with `decimals` decimals, correctly rounded with ties to even as printf rounds it; null where its
/// digits would not fit 64 bits. Exact: the number is m·2^e, so the number times 10^decimals is the whole number
/// m·10^decimals shifted by e, and the bits shifted out decide the rounding.
char* fixed(double number, int decimals, char* out) {
    using Wide = unsigned __int128;
    constexpr int most_decimals = 17;  // m·10^17 stays below 2^110
    constexpr int fraction_bits = 52;
    constexpr std::uint64_t exponent_bits = 0x7ff;
    constexpr int exponent_bias = 1023;
    if (decimals > most_decimals) return nullptr;
    if (std::signbit(number)) *out++ = '-';
    const auto bits = std::bit_cast<std::uint64_t>(number);
    const auto biased = static_cast<int>((bits >> fraction_bits) & exponent_bits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << fraction_bits) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << fraction_bits);
    const int exponent = (biased == 0 ? 1 : biased) - exponent_bias - fraction_bits;

    static constexpr auto powers_of_ten = [] {
        std::array<std::uint64_t, most_decimals + 1> powers{1};
        for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = 10 * powers[k - 1];
        return powers;
    }();
    const Wide scaled = Wide{mantissa} * powers_of_ten[static_cast<std::size_t>(decimals)];
    Wide rounded = 0;
    if (exponent >= 0) {
        if (exponent >= 64 || scaled >> (64 - exponent) != 0) return nullptr;
        rounded = scaled << exponent;
    } else if (const int shift = -exponent; shift < 128) {
        rounded = scaled >> shift;
        const Wide rest = scaled - (rounded << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
    }
    if (rounded >> 64 != 0) return nullptr;

    // At least one digit before the point: the digits with zeros before them where there are fewer than decimals.
    constexpr std::size_t copied_at_once = 24;  // more than the 20 digits of a 64-bit number
    std::array<char, 2 * copied_at_once> digits;
    const auto count = static_cast<std::size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::uint64_t>(rounded)).ptr -
        digits.data());
    const auto places = static_cast<std::size_t>(decimals);
    if (count > places) {
        out = copy_short<copied_at_once>(digits.data(), count - places, out);
    } else {
        *out++ = '0';
    }
    if (places == 0) return out;
    *out++ = '.';
    if (count < places) out = std::fill_n(out, places - count, '0');
    return copy_short<copied_at_once>(digits.data() + (count > places ? count - places : 0), std::min(count, places),
                                      out);
}

/// A number as printf prints it, several times faster: `std::to_chars` gives the digits that printf gives, and the
/// flags and the width are applied here. Null, and nothing written, where printf itself has to do it.
char* number_at(char* out, const NumberConversion& conversion, double number) {
    std::array<char, widest_printed> printed;
    std::to_chars_result result{};
    if (conversion.type == 'd') {
        if (!(std::abs(number) < 1e18) || conversion.precision) return nullptr;
        result = std::to_chars(printed.data(), printed.data() + printed.size(), static_cast<long long>(number));
    } else if (!std::isfinite(number)) {
        return nullptr;
    } else if (char* end =
                   conversion.type == 'f' ? fixed(number, conversion.precision.value_or(6), printed.data()) : nullptr) {
        result.ptr = end;
    } else {
        const auto format = conversion.type == 'f'   ? std::chars_format::fixed
                            : conversion.type == 'e' ? std::chars_format::scientific
                                                     : std::chars_format::general;
        result = std::to_chars(printed.data(), printed.data() + printed.size(), number, format,
                               conversion.precision.value_or(6));
    }
    if (result.ec != std::errc()) return nullptr;

    std::string_view digits(printed.data(), result.ptr);
    std::string_view sign = conversion.plus ? "+" : conversion.space ? " " : "";
    if (digits.starts_with('-')) {
        sign = "-";
        digits.remove_prefix(1);
    }
    const std::size_t length = sign.size() + digits.size();
    const std::size_t padding = conversion.width > length ? conversion.width - length : 0;
    if (!conversion.left && !conversion.zeros) out = std::fill_n(out, padding, ' ');
    if (!sign.empty()) *out++ = sign.front();
    if (!conversion.left && conversion.zeros) out = std::fill_n(out, padding, '0');
    // Most figures have fewer digits; `printed` and `out` have room for many more.
    constexpr std::size_t short_figure = 32;
    out = copy_short<short_figure>(digits.data(), digits.size(), out);
    if (conversion.left) out = std::fill_n(out, padding, ' ');
    return out;
}

}  // namespace

std::size_t conversion_end(std::string_view pattern, std::size_t start) {
    const auto ends = [](char c) { return c == 'f' || c == 'e' || c == 'g' || c == 'd' || c == 's' || c == '%'; };
    for (std::size_t at = start + 1; at < pattern.size(); ++at) {
        if (ends(pattern[at])) return at + 1;
    }
    return pattern.npos;
}

void append_converted(std::string& text, std::string_view conversion, const std::optional<NumberConversion>& fast,
                      const FormatArgument& argument) {
    if (const auto* string = std::get_if<std::string_view>(&argument)) {
        if (conversion == "%s") {
            text += *string;
        } else {
            append_printed(text, std::string(conversion), std::string(*string).c_str());
        }
        return;
    }
    std::array<char, most_number_bytes> printed;
    const char* end = number_at(printed.data(), conversion, fast, std::get<double>(argument));
    text.append(printed.data(), static_cast<std::size_t>(end - printed.data()));
}

char* number_at(char* out, std::string_view conversion, const std::optional<NumberConversion>& fast, double number) {
    // Every figure of every table and every identifier of a family is printed here.
    if (conversion.back() == 'd') {
        // Cut to a whole long long, -0.5 is 0: no sign to drop.
        if (char* end = fast ? number_at(out, *fast, number) : nullptr) return end;
        number = std::trunc(number) + 0.0;  // no "-0"
    }
    const auto print = [&](double value) {
        if (char* end = fast ? number_at(out, *fast, value) : nullptr) return end;
        std::string slow(conversion);
        if (slow.back() == 'd') slow.replace(slow.size() - 1, 1, ".0f");
        return printed_at(out, slow, value);
    };
    char* end = print(number);
    // A figure that rounds to zero is printed without its sign.
    if (std::signbit(number) && std::isfinite(number) && rounds_to_zero(std::string_view(out, end))) end = print(0.0);
    return end;
}

void append_format_checked(std::string& text, std::string_view pattern, std::span<const FormatArgument> arguments) {
    auto argument = arguments.begin();
    for (auto start = pattern.find('%'); start != pattern.npos; start = pattern.find('%')) {
        const auto end = conversion_end(pattern, start);
        if (end == pattern.npos) break;
        text += pattern.substr(0, start);
        if (pattern[end - 1] == '%') {
            text += '%';
        } else {
            const std::string_view conversion = pattern.substr(start, end - start);
            const bool number = std::holds_alternative<double>(*argument);
            append_converted(text, conversion, number ? number_conversion(conversion) : std::nullopt, *argument++);
        }
        pattern.remove_prefix(end);
    }
    text += pattern;
}

std::string format_checked(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    append_format_checked(text, pattern, arguments);
    return text;
}

}  // namespace enginecalc
