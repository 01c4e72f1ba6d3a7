#pragma once

#include <array>
#include <cstdint>

namespace enginecalc {

/// An entry of the palette, named after what the default palette shows there.
enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

inline constexpr int colour_count = 16;

/// The colour of this number; numbers outside the palette wrap around.
constexpr Colour colour_number(int number) {
    return static_cast<Colour>(number & (colour_count - 1));
}

/// For each colour, one of 64 shades: the bits 2, 1, 0 add two thirds of red, green, blue, the bits 5, 4, 3 one third.
using Palette = std::array<std::uint8_t, colour_count>;

inline constexpr Palette default_palette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

/// A shade as 0xRRGGBB.
constexpr std::uint32_t shade_rgb(std::uint8_t shade) {
    const auto level = [shade](int bit) { return (shade >> bit & 1U) * 0xAA + (shade >> (bit + 3) & 1U) * 0x55; };
    return level(2) << 16 | level(1) << 8 | level(0);
}

}  // namespace enginecalc
