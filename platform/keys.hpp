#pragma once

#include <cstdint>

namespace enginecalc {

/// A character of the code page, or 256 plus the scan code of a key that has none.
// clang-format off
enum class Key : std::uint16_t {
    backspace = 8, tab = 9, enter = 13, escape = 27, space = 32,

    shift_tab = 256 + 15,
    alt_x = 256 + 45, alt_b = 256 + 48,
    f1 = 256 + 59, f2, f3, f4, f5, f6, f7, f8, f9, f10,
    home = 256 + 71, up, page_up,
    left = 256 + 75, right = 256 + 77,
    end = 256 + 79, down, page_down, insert, del,
    shift_f1 = 256 + 84,
    ctrl_f1 = 256 + 94,
    alt_f1 = 256 + 104, alt_f2, alt_f3, alt_f4,
    ctrl_left = 256 + 115, ctrl_right, ctrl_end, ctrl_page_down, ctrl_home,
    ctrl_page_up = 256 + 132, ctrl_up = 256 + 141, ctrl_down = 256 + 145,
};
// clang-format on

constexpr Key character_key(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

constexpr Key extended_key(int scan_code) {
    return static_cast<Key>(256 + scan_code);
}

/// The key's character, 1 to 255; 0 for a key that has none.
constexpr int character_code(Key key) {
    return static_cast<int>(key) < 256 ? static_cast<int>(key) : 0;
}

/// 0 for a key that has a character.
constexpr int scan_code(Key key) {
    return static_cast<int>(key) < 256 ? 0 : static_cast<int>(key) - 256;
}

}  // namespace enginecalc
