/*
 * Damages a file's bytes with one edit chosen at random. The place, the length, the line around
 * the place and a spot in the donor are all drawn first, whichever edit then uses them, and the
 * result is cut to a fixed size. The line is a view into the bytes being edited, so it holds only
 * until the first change.
 */
#include "tests/hostile/mutation.hpp"

#include "platform/code_page.hpp"

namespace enginecalc::test {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t largest_file = 300'000;

constexpr std::string_view edge_numbers[] = {
    "0",     "1",      "2",     "3",          "-1",          "99",   "254",   "255",  "256",   "1000", "32767",
    "32768", "-32768", "65536", "2147483647", "-2147483648", "1e38", "-1e38", "1e39", "1e308", "nan",  "1e-40"};

/// The limits of 16 and 32 bits, a float's infinity, and the top bytes of the largest and the smallest doubles.
constexpr std::string_view edge_words[] = {
    "\0\0"sv,           "\xFF\xFF",       "\xFF\x7F", "\0\x80"sv, "\0\0\0\0"sv, "\xFF\xFF\xFF\xFF",
    "\xFF\xFF\xFF\x7F", "\0\0\x80\x7F"sv, "\xEF\x7F", "\xEF\xFF", "\1\0"sv};

/// What means something to one reader or another.
constexpr std::string_view signs = "\n\r\t &%#*-.,:)fdik┌┐├┤╞╡└┘│"_cp;

/// The line around a place, with its end.
std::string_view line_at(std::string_view text, std::size_t at) {
    // With no line end before the place, rfind gives npos, and adding 1 wraps it to 0, the start
    // of the text.
    const std::size_t start = text.substr(0, at).rfind('\n') + 1;
    return text.substr(start, std::min(text.find('\n', start), text.size()) + 1 - start);
}

void replace_next_number(std::string& bytes, std::size_t at, std::string_view number) {
    // With no digit from here on, start is the size and the number is appended. In "x-12.5 y" from
    // 0, "12.5" is replaced and the minus sign stays.
    const std::size_t start = std::min(bytes.find_first_of("0123456789", at), bytes.size());
    bytes.replace(start, bytes.find_first_not_of("0123456789.", start) - start, number);
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0 && text.size() < largest_file) text += piece;
    return text;
}

}  // namespace

void mutate(std::string& bytes, std::string_view donor, Dice& dice) {
    // Half of the damage goes near the start, where the headers are.
    const std::size_t reach = dice.one_in(2) ? bytes.size() : bytes.size() >> dice.below(8);
    // The + 1 lets the place be the very end, where replace and insert append, and keeps an empty
    // file valid.
    const std::size_t at = dice.below(reach + 1);
    // The bound is itself random, from 1 to 512, so short lengths are the most common.
    const int length = 1 + dice.below(1 << dice.below(10));
    const std::string_view line = line_at(bytes, at);
    const std::size_t line_start = line.data() - bytes.data();
    const std::size_t donor_at = dice.below(donor.size() + 1);
    const std::string_view word = dice.pick(edge_words);
    const char sign = dice.pick(signs);

    switch (dice.below(14)) {
        case 0: bytes.replace(at, 1, 1, static_cast<char>(dice.below(256))); break;
        case 1: bytes.replace(at, 1, 1, sign); break;
        case 2: bytes.replace(at, word.size(), word); break;
        case 3: bytes.replace(at, length, donor.substr(donor_at, length)); break;
        case 4: bytes.insert(at, length, sign); break;
        case 5: bytes.erase(at, length); break;
        case 6: bytes.resize(at); break;
        case 7: bytes.replace(line_start, 1, 1, sign); break;
        case 8: bytes.erase(line_start, line.size()); break;
        // What repeated returns is a copy, so the insertion does not read from the bytes it is
        // moving.
        case 9: bytes.insert(line_start, repeated(line, length)); break;
        case 10: bytes.replace(line_start, line.size(), line_at(donor, donor_at)); break;
        case 11: replace_next_number(bytes, at, std::to_string(length)); break;
        default: replace_next_number(bytes, at, dice.pick(edge_numbers));
    }
    bytes.resize(std::min(bytes.size(), largest_file));
}

}  // namespace enginecalc::test
