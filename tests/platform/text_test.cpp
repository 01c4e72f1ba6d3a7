#include "platform/text.hpp"

#include "platform/format.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    EXPECT_EQ(to_code_page(to_utf8(bytes)), bytes);
    EXPECT_EQ("Ая│₀³¤"_cp, "\x80\xEF\xB3\1\5\xFD");
    for (const char* lacking : {"ε", "\xD0", "\xFF\xFF", "\xC0\xAF"}) EXPECT_FALSE(to_code_page(lacking));
}

TEST(CodePage, ATerminalSeesTheSignsThatTheFontDraws) {
    EXPECT_EQ(to_utf8_with_signs("^ @ ▒v √к р₀ p'"_cp), "ε λ ηv ρк р₀ p'");
    EXPECT_EQ(to_font_codes("λ — ёж € °"), "@ - еж ? '"_cp);
}

TEST(Format, ConvertsLikePrintfAndTruncatesForD) {
    EXPECT_EQ(format("│%6.2f│%4d│%d│%-4s│%.3g%%", 1.005F, 2199.9, -0.5, "да"_cp, 12345),
              "│  1.00│2199│0│да  │1.23e+04%"_cp);
    // Flags and widths of %d, for numbers that fit an integer and numbers that do not.
    EXPECT_EQ(format("%+05d│%-4d│% d│%03d│%d│%d", -7.9, 3, 12, 123456789012345678.0, 1e20, -1e19),
              "-0007│3   │ 12│123456789012345680│100000000000000000000│-10000000000000000000"_cp);
}

TEST(Numbers, OnlyAWholeFiniteNumberParses) {
    EXPECT_EQ(parse_number("+1,5e2"), 150);
    for (const char* text : {"", "1x", "1 2", "nan", "inf", "1e999", "+-1", "0x10"}) EXPECT_FALSE(parse_number(text));
    EXPECT_EQ(number_text(0.272F), "0.272");
    EXPECT_EQ(number_text(200000), "200000");
    EXPECT_EQ(number_text(6e-6F), "6e-06");
}

}  // namespace
}  // namespace enginecalc
