#include "platform/format.hpp"

#include <cmath>
#include <cstdio>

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

/// A figure that rounds to zero is printed without its sign.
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
    if (conversion.back() == 'd') {
        conversion.replace(conversion.size() - 1, 1, ".0f");
        number = std::trunc(number);
    }
    std::string printed;
    append_printed(printed, conversion, number);
    if (std::signbit(number) && std::isfinite(number) && rounds_to_zero(printed)) {
        printed.clear();
        append_printed(printed, conversion, 0.0);
    }
    text += printed;
}

}  // namespace

std::string format_checked(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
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
