#include "calc/frame/families.hpp"

#include <charconv>

namespace enginecalc {

Identifier name_of(std::string_view pattern, std::span<const NameArgument> arguments) {
    // What lies beyond the length of a name is cut off anyway, and blanks fill what is shorter.
    std::array<char, Identifier::length> name;
    name.fill(' ');
    std::size_t size = 0;
    const auto put = [&](std::string_view piece) {
        const std::size_t taken = std::min(piece.size(), name.size() - size);
        std::copy_n(piece.begin(), taken, name.begin() + static_cast<std::ptrdiff_t>(size));
        size += taken;
    };
    for (std::size_t at = 0; at < pattern.size() && size < name.size(); ++at) {
        if (pattern[at] != '%') {
            put(pattern.substr(at, 1));
            continue;
        }
        const NameArgument& argument = arguments.front();
        arguments = arguments.subspan(1);
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            put(*text);
            ++at;
            continue;
        }
        // printf's width counts the sign, and the zeros go after it.
        const std::size_t width = pattern[++at] == '0' ? pattern[++at] - '0' : 0;
        if (width != 0) ++at;
        std::array<char, 24> digits;
        const long long number = std::get<long long>(argument);
        std::string_view printed(digits.data(),
                                 std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
        if (number < 0) {
            put(printed.substr(0, 1));
            printed.remove_prefix(1);
        }
        const std::size_t length = printed.size() + (number < 0 ? 1 : 0);
        if (width > length) put(std::string_view("000000000").substr(0, width - length));
        put(printed);
    }
    return Identifier(std::string_view(name.data(), name.size()));
}

}  // namespace enginecalc
