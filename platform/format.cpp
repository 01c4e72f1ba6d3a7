#include "platform/format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace enginecalc {
namespace {

template <class T>
void append_printed(std::string& text, const std::string& conversion, T value) {
    std::array<char, 400> printed;  // the largest double has 309 digits
    const int length = std::snprintf(printed.data(), printed.size(), conversion.c_str(), value);
    text.append(printed.data(), std::min<std::size_t>(length, printed.size() - 1));
}

/// Whether a printed number shows no digit but 0, as "-0.000" does; an exponent does not count.
bool rounds_to_zero(std::string_view printed) {
    const std::string_view mantissa = printed.substr(0, printed.find_first_of("eE"));
    return mantissa.find_first_of("123456789") == mantissa.npos;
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
std::optional<NumberConversion> parsed(std::string_view conversion) {
    NumberConversion parsed{.type = conversion.back()};
    conversion = conversion.substr(1, conversion.size() - 2);
    for (; !conversion.empty() && std::string_view("-+ 0").find(conversion[0]) != std::string_view::npos;
         conversion.remove_prefix(1)) {
        parsed.left |= conversion[0] == '-';
        parsed.plus |= conversion[0] == '+';
        parsed.space |= conversion[0] == ' ';
        parsed.zeros |= conversion[0] == '0';
    }
    const auto take_number = [&](auto& number) {
        const auto [end, error] = std::from_chars(conversion.data(), conversion.data() + conversion.size(), number);
        conversion.remove_prefix(end - conversion.data());
    };
    take_number(parsed.width);
    if (conversion.starts_with('.')) {
        conversion.remove_prefix(1);
        take_number(parsed.precision.emplace(0));
    }
    constexpr std::size_t widest = 100;
    if (!conversion.empty() || parsed.width > widest || parsed.precision.value_or(0) > static_cast<int>(widest)) {
        return std::nullopt;
    }
    return parsed;
}

/// A number as printf prints it, several times faster: `std::to_chars` gives the digits that printf gives, and the
/// flags and the width are applied here. False, and nothing appended, where printf itself has to do it.
bool append_number(std::string& text, const NumberConversion& conversion, double number) {
    std::array<char, 400> printed;  // the largest double has 309 digits
    std::to_chars_result result{};
    if (conversion.type == 'd') {
        if (!(std::abs(number) < 1e18) || conversion.precision) return false;
        result = std::to_chars(printed.data(), printed.data() + printed.size(), static_cast<long long>(number));
    } else {
        if (!std::isfinite(number)) return false;
        const auto format = conversion.type == 'f'   ? std::chars_format::fixed
                            : conversion.type == 'e' ? std::chars_format::scientific
                                                     : std::chars_format::general;
        result = std::to_chars(printed.data(), printed.data() + printed.size(), number, format,
                               conversion.precision.value_or(6));
    }
    if (result.ec != std::errc()) return false;

    std::string_view digits(printed.data(), result.ptr);
    std::string_view sign = conversion.plus ? "+" : conversion.space ? " " : "";
    if (digits.starts_with('-')) {
        sign = "-";
        digits.remove_prefix(1);
    }
    const std::size_t length = sign.size() + digits.size();
    const std::size_t padding = conversion.width > length ? conversion.width - length : 0;
    if (!conversion.left && !conversion.zeros) text.append(padding, ' ');
    text += sign;
    if (!conversion.left && conversion.zeros) text.append(padding, '0');
    text += digits;
    if (conversion.left) text.append(padding, ' ');
    return true;
}

void append_converted(std::string& text, std::string conversion, const FormatArgument& argument) {
    if (const auto* string = std::get_if<std::string_view>(&argument)) {
        if (conversion == "%s") {
            text += *string;
        } else {
            append_printed(text, conversion, std::string(*string).c_str());
        }
        return;
    }
    double number = std::get<double>(argument);
    if (conversion.back() == 'd') number = std::trunc(number) + 0.0;  // no "-0"
    // Every figure of every table and every identifier of a family is printed here.
    std::string printed;
    const auto fast = parsed(conversion);
    const auto print = [&](double value) {
        if (fast && append_number(printed, *fast, value)) return;
        std::string slow = conversion;
        if (slow.back() == 'd') slow.replace(slow.size() - 1, 1, ".0f");
        append_printed(printed, slow, value);
    };
    print(number);
    // A figure that rounds to zero is printed without its sign.
    if (std::signbit(number) && std::isfinite(number) && rounds_to_zero(printed)) {
        printed.clear();
        print(0.0);
    }
    text += printed;
}

}  // namespace

std::string format_checked(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());  // room for most lines of the tables at once
    auto argument = arguments.begin();
    for (auto start = pattern.find('%'); start != pattern.npos; start = pattern.find('%')) {
        const auto end = pattern.find_first_of("fegds%", start + 1) + 1;
        text += pattern.substr(0, start);
        if (pattern[end - 1] == '%') {
            text += '%';
        } else {
            append_converted(text, std::string(pattern.substr(start, end - start)), *argument++);
        }
        pattern.remove_prefix(end);
    }
    return text += pattern;
}

}  // namespace enginecalc
