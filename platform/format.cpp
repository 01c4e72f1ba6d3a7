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
        number = std::trunc(number) + 0.0;  // no "-0"
        // Printed as an integer, which is several times faster and gives the same digits; the identifiers of every
        // program are made this way.
        if (std::abs(number) < 1e18 && conversion.find('.') == std::string::npos) {
            append_printed(text, conversion.insert(conversion.size() - 1, "ll"), static_cast<long long>(number));
            return;
        }
        conversion.replace(conversion.size() - 1, 1, ".0f");
    }
    append_printed(text, conversion, number);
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
