// Code page 866: the encoding of screens, result tables and installed data files.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace enginecalc {

/// The characters of the bytes 128 to 255.
inline constexpr std::u32string_view code_page_upper_half =
    U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00A0";

/// The signs that the font keeps at the bytes 1 to 5.
inline constexpr std::u32string_view index_signs = U"₀₁₂²³";

/// Removes the first character of a UTF-8 text and returns it; U+FFFD for a malformed one.
constexpr char32_t take_character(std::string_view& utf8) {
    constexpr char32_t malformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2) return malformed;

    const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return malformed;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character < 0x80 ? malformed : character;
}

/// The byte of a character, if the code page has it.
constexpr std::optional<char> code_page_byte(char32_t character) {
    if (character < 0x80) return static_cast<char>(character);
    for (std::size_t at = 0; at < code_page_upper_half.size(); ++at) {
        if (code_page_upper_half[at] == character) return static_cast<char>(0x80 + at);
    }
    for (std::size_t at = 0; at < index_signs.size(); ++at) {
        if (index_signs[at] == character) return static_cast<char>(1 + at);
    }
    return std::nullopt;
}

/// A UTF-8 literal converted while compiling; a character that the code page lacks is a compile error.
template <std::size_t Capacity>
struct EncodedLiteral {
    std::array<char, Capacity> bytes{};
    std::size_t size = 0;

    template <std::size_t N>
    consteval EncodedLiteral(const char (&literal)[N]) {
        for (std::string_view rest(literal, N - 1); !rest.empty();) {
            bytes.at(size++) = code_page_byte(take_character(rest)).value();
        }
    }

    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

template <std::size_t N>
EncodedLiteral(const char (&)[N]) -> EncodedLiteral<N>;

/// `"Выход"_cp` is that text in the code page.
template <EncodedLiteral Literal>
consteval std::string_view operator""_cp() {
    return Literal.view();
}

/// `U'│'_cp` is that character's byte.
consteval char operator""_cp(char32_t character) {
    return code_page_byte(character).value();
}

/// Nothing if the text holds a character that the code page lacks.
std::optional<std::string> to_code_page(std::string_view utf8);

/// The inverse of `to_code_page`.
std::string to_utf8(std::string_view text);

/// UTF-8 that shows the signs which the font draws: "^" as ε, "@" as λ, and so on.
std::string to_utf8_with_signs(std::string_view text);

/// The bytes that make the font draw a text: ε as "^", ё as е; "?" for a character that it cannot show.
std::string to_font_codes(std::string_view utf8);

/// The text with its Latin and Cyrillic capitals made small.
std::string lower_case_utf8(std::string_view utf8);

}  // namespace enginecalc
