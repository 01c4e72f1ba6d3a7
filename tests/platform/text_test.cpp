/*
 * Checks the conversions between UTF-8 and the program's code page, the formatting of numbers and
 * their parsing. The formatter is held against `snprintf` over fixed and random numbers, with
 * expected text adjusted where the two differ on purpose: `%d` takes a double and truncates it,
 * and a figure that rounds to zero loses its minus. The random generators have fixed seeds, so a
 * failure comes back on the next run.
 */
#include "platform/text.hpp"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "platform/format.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    EXPECT_EQ(to_code_page(to_utf8(bytes)), bytes);
    EXPECT_EQ("Ая│₀³¤"_cp, "\x80\xEF\xB3\1\5\xFD");
    // A letter without a code, a sequence cut short, bytes that UTF-8 never uses and an overlong
    // slash: each gives nothing, not a substitute.
    for (const char* lacking : {"ε", "\xD0", "\xFF\xFF", "\xC0\xAF"}) EXPECT_FALSE(to_code_page(lacking));
}

TEST(CodePage, ATerminalSeesTheSignsThatTheFontDraws) {
    EXPECT_EQ(to_utf8_with_signs("^ @ ▒v √к р₀ p'"_cp), "ε λ ηv ρк р₀ p'");
    // The way back is more lenient: a long dash becomes a hyphen, ё becomes е, the degree sign an
    // apostrophe, and a sign without a counterpart a question mark.
    EXPECT_EQ(to_font_codes("λ — ёж € °"), "@ - еж ? '"_cp);
}

TEST(Format, ConvertsLikePrintfAndTruncatesForD) {
    // 1.005F lies just below 1.005 and so gives 1.00; 2199.9 is cut to 2199, and -0.5 to 0 without
    // a sign.
    EXPECT_EQ(format("│%6.2f│%4d│%d│%-4s│%.3g%%", 1.005F, 2199.9, -0.5, "да"_cp, 12345),
              "│  1.00│2199│0│да  │1.23e+04%"_cp);
    // Flags and widths of %d, for numbers that fit an integer and numbers that do not.
    EXPECT_EQ(format("%+05d│%-4d│% d│%03d│%d│%d", -7.9, 3, 12, 123456789012345678.0, 1e20, -1e19),
              "-0007│3   │ 12│123456789012345680│100000000000000000000│-10000000000000000000"_cp);
}

TEST(Format, PrintsEveryNumberAsPrintfDoes) {
    const char* conversions[] = {"%f", "%.0f",     "%8.3f",  "%-9.2f", "%+07.1f", "% .3e",    "%10.4g",
                                 "%g", "%-+12.5e", "%05.0f", "%.10g",  "%.0e",    "% 012.3f", "%.3g",
                                 "%d", "%+05d",    "%-6d",   "% d",    "%03d",    "%.2d"};
    std::mt19937_64 random(21);
    std::vector<double> numbers{0.0,
                                -0.0,
                                0.125,
                                2.5,
                                -2.5,
                                0.05,
                                1e-7,
                                123456.5,
                                1e15,
                                9.999999e17,
                                1e300,
                                -1e-300,
                                std::numeric_limits<double>::infinity(),
                                std::nan("")};
    for (int k = 0; k < 2000; ++k) {
        // Powers from -20 to 19, so that both fixed and exponent forms of `%g` occur.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 40) - 20);
        numbers.push_back((static_cast<double>(random() % 2000001) - 1000000) / 1000 * magnitude);
        numbers.push_back(static_cast<float>(numbers.back()));
    }
    for (const char* conversion : conversions) {
        std::string expected_conversion = conversion;
        const bool whole = expected_conversion.back() == 'd';
        if (whole) expected_conversion.replace(expected_conversion.size() - 1, 1, ".0f");
        for (double number : numbers) {
            const FormatArgument argument = number;
            // The longest text here is 1e300 by `%f`, 301 digits with a point and six decimals,
            // which fits.
            std::array<char, 400> expected;
            // Truncation comes first because `%.0f` alone would round 7.9 to 8. Adding 0.0 turns
            // the -0.0 left from -0.5 into plain zero.
            const double printed = whole ? std::trunc(number) + 0.0 : number;
            std::snprintf(expected.data(), expected.size(), expected_conversion.c_str(), printed);
            // A figure that rounds to zero has no sign.
            const std::string_view mantissa = std::string_view(expected.data()).substr(0, 40);
            // Looks for a nonzero digit before the exponent; without one the number is printed
            // again as 0.0, so -0.0004 by `%8.3f` is expected as 0.000. Infinity is kept out,
            // since it has no digits and keeps its sign.
            if (std::signbit(printed) && std::isfinite(printed) &&
                mantissa.substr(0, mantissa.find_first_of("eE")).find_first_of("123456789") == mantissa.npos) {
                std::snprintf(expected.data(), expected.size(), expected_conversion.c_str(), 0.0);
            }
            ASSERT_EQ(format_checked(conversion, {&argument, 1}), expected.data()) << conversion << ' ' << number;
        }
    }
}

// Fixed decimals are rounded from the exact value of the number, ties to even, as printf rounds them: ties in binary,
// numbers of every size and bit pattern, with each precision that a pattern can ask for.
TEST(Format, RoundsFixedDecimalsAsPrintfDoes) {
    std::mt19937_64 random(2112);
    std::vector<double> numbers{
        0.5, 1.5, 2.5, 0.125, 0.375, 1e-5, 5e-324, 9.999999999999999e17, 18446744073709551615.0};
    for (int k = 0; k < 1500; ++k) {
        // Halves, quarters, ... of whole numbers, which lie on or next to a tie at some precision.
        const double tie = static_cast<double>(random() % 2000001) / std::ldexp(1.0, static_cast<int>(random() % 24));
        // The neighbours of a tie must go their own ways: 0.625 to two decimals gives 0.62, the
        // double just above it 0.63.
        numbers.insert(numbers.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
        // A random bit pattern may be a NaN or an infinity, which the loop below skips.
        numbers.push_back(std::bit_cast<double>(random()));
        const double decimal = static_cast<double>(random() % 100'000'000) / std::pow(10.0, random() % 12);
        numbers.insert(numbers.end(), {decimal, static_cast<float>(decimal), -decimal});
    }
    for (int precision = 0; precision <= 20; ++precision) {
        const std::string conversion = "%." + std::to_string(precision) + "f";
        for (double number : numbers) {
            if (!std::isfinite(number)) continue;
            std::array<char, 400> expected;
            // Signs are left out because `snprintf` keeps the minus of a figure that rounds to
            // zero and the formatter does not.
            std::snprintf(expected.data(), expected.size(), conversion.c_str(), std::abs(number));
            const FormatArgument argument = std::abs(number);
            ASSERT_EQ(format_checked(conversion, {&argument, 1}), expected.data()) << conversion << ' ' << number;
        }
    }
}

TEST(Format, AFigureThatRoundsToZeroHasNoSign) {
    // The sign is judged after rounding, and a plus flag then applies as to any zero: -0.01 by
    // `%+.1f` gives +0.0.
    EXPECT_EQ(format("%6.3f|%.2f|%4.0f|%d|%g|%+.1f", -0.0004, -0.001F, -0.4, -0.9, -0.0, -0.01),
              " 0.000|0.00|   0|0|0|+0.0");
    // A nonzero digit survives the rounding in each of these, or the number is infinite, so the
    // minus stays.
    EXPECT_EQ(format("%.3f|%.0f|%g|%.1e|%f", -0.0005, -0.5001, -1e-20, -1e-20, -INFINITY),
              "-0.001|-1|-1e-20|-1.0e-20|-inf");
}

TEST(Numbers, OnlyAWholeFiniteNumberParses) {
    // A comma serves as the decimal point, and a leading plus is allowed.
    EXPECT_EQ(parse_number("+1,5e2"), 150);
    // `strtod` would accept nan, inf and 0x10, so these need refusing on their own; 1e999 is
    // refused because it overflows.
    for (const char* text : {"", "1x", "1 2", "nan", "inf", "1e999", "+-1", "0x10"}) EXPECT_FALSE(parse_number(text));
    // Widened to double this float is about 0.2720000148, but the text shows only the digits that
    // the float stands for.
    EXPECT_EQ(number_text(0.272F), "0.272");
    EXPECT_EQ(number_text(200000), "200000");
    EXPECT_EQ(number_text(6e-6F), "6e-06");
}

}  // namespace
}  // namespace enginecalc
