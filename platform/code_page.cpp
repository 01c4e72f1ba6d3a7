#include "platform/code_page.hpp"

namespace enginecalc {
namespace {

struct Sign {
    char code;
    char32_t character;
};

/// Where the font of the result viewer and the plotter draws something other than the code page's character.
constexpr Sign signs[] = {
    {6, U'σ'},       {7, U'ψ'},       {24, U'↑'},      {25, U'↓'},      {27, U'→'},      {28, U'←'},
    {'#', U'μ'},     {'$', U'Δ'},     {'@', U'λ'},     {'^', U'ε'},     {'`', U'δ'},     {'|', U'φ'},
    {'~', U'γ'},     {U'░'_cp, U'τ'}, {U'▒'_cp, U'η'}, {U'▓'_cp, U'κ'}, {U'╡'_cp, U'°'}, {U'╤'_cp, U'ν'},
    {U'╒'_cp, U'θ'}, {U'Є'_cp, U'β'}, {U'є'_cp, U'ω'}, {U'∙'_cp, U'ζ'}, {U'√'_cp, U'ρ'}, {U'¤'_cp, U'α'},
};

/// What stands in for common characters that the standard glyph set has no code of their own for.
constexpr Sign look_alikes[] = {
    {U'е'_cp, U'ё'}, {U'Е'_cp, U'Ё'}, {'"', U'«'}, {'"', U'»'}, {'-', U'—'},  {'-', U'–'},
    {'-', U'−'},     {'*', U'·'},     {'N', U'№'}, {'x', U'×'}, {'\'', U'°'},
};

void append_utf8(std::string& utf8, char32_t character) {
    const auto follower = [&](int shift) { utf8 += static_cast<char>(0x80 | (character >> shift & 0x3F)); };
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | character >> 6);
        follower(0);
    } else {
        utf8 += static_cast<char>(0xE0 | character >> 12);
        follower(6);
        follower(0);
    }
}

char32_t character_of(char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80) return code_page_upper_half[byte - 0x80];
    if (byte >= 1 && byte <= index_signs.size()) return index_signs[byte - 1];
    return byte;
}

char font_code(char32_t character) {
    if (auto like = std::ranges::find(look_alikes, character, &Sign::character); like != std::end(look_alikes)) {
        return like->code;
    }
    if (auto sign = std::ranges::find(signs, character, &Sign::character); sign != std::end(signs)) return sign->code;
    return code_page_byte(character).value_or('?');
}

}  // namespace

std::optional<std::string> to_code_page(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const auto byte = code_page_byte(take_character(utf8));
        if (!byte) return std::nullopt;
        text += *byte;
    }
    return text;
}

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (char code : text) append_utf8(utf8, character_of(code));
    return utf8;
}

std::string to_utf8_with_signs(std::string_view text) {
    std::string utf8;
    for (char code : text) {
        const auto sign = std::ranges::find(signs, code, &Sign::code);
        append_utf8(utf8, sign != std::end(signs) ? sign->character : character_of(code));
    }
    return utf8;
}

std::string to_font_codes(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) text += font_code(take_character(utf8));
    return text;
}

std::string lower_case_utf8(std::string_view utf8) {
    std::string lower;
    while (!utf8.empty()) {
        const std::string_view before = utf8;
        const char32_t character = take_character(utf8);
        if ((character >= U'A' && character <= U'Z') || (character >= U'А' && character <= U'Я')) {
            append_utf8(lower, character + (U'a' - U'A'));
        } else {
            lower += before.substr(0, before.size() - utf8.size());
        }
    }
    return lower;
}

}  // namespace enginecalc
