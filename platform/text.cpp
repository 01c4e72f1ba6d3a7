/*
 * Cuts texts into lines, words and fields, and turns texts into numbers and back. The cutting
 * functions return views into the caller's text, which must outlive them. Numbers are read in two
 * manners: `parse_whole` wants the text to be a number to its last character, while the `leading_`
 * functions take what it begins with and fall back to 0.
 */
#include "platform/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace enginecalc {
namespace {

constexpr std::string_view white_space = " \t\r\n";

template <class Number>
std::optional<Number> parse_whole(std::string_view text) {
    // `from_chars` refuses a plus, so one is dropped first; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(white_space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(white_space) - first + 1);
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its LF: "a", CR, LF, "b" gives up 3 characters, then 1 instead of
        // 2. An LF at the very end adds no empty line.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(white_space)));
    }
    return words;
}

std::vector<std::string_view> split_fields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto end = text.find(separator);
        fields.push_back(trimmed(text.substr(0, end)));
        // An empty text gives one empty field, and "a;" gives two.
        if (end == text.npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::optional<double> parse_number(std::string_view text) {
    std::string with_point(text);
    std::ranges::replace(with_point, ',', '.');
    const auto number = parse_whole<double>(with_point);
    // `from_chars` also reads "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parse_integer(std::string_view text) {
    return parse_whole<int>(text);
}

int leading_integer(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // `strtol` needs the terminating zero that a view may lack, hence the copy.
    const long number = std::strtol(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, Limits::min(), Limits::max()));
}

double leading_number(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    // On failure `number` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

std::string number_text(float value) {
    std::array<char, 64> digits;
    // Zero is not plain, and comes out as "0" in the general style.
    const bool plain = std::abs(value) >= 1e-4F && std::abs(value) < 1e7F;
    const auto style = plain ? std::chars_format::fixed : std::chars_format::general;
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, style).ptr};
}

std::string quoted(std::string_view text) {
    std::string quote = "\"";
    std::size_t characters = 0;
    for (const unsigned char c : text) {
        const bool starts_character = (c & 0xC0) != 0x80;
        // Continuation bytes of UTF-8 are not counted, so the cut falls before the first byte of
        // character 61 and splits none.
        if (starts_character && ++characters > longest_quote) return quote + "...\"";
        quote += c < ' ' || c == 0x7F ? '?' : static_cast<char>(c);
    }
    return quote + '"';
}

}  // namespace enginecalc
