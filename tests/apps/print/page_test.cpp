/*
 * Checks the building blocks of a printed page: the stamp line, the page template and the placing
 * of texts on a sheet. Texts are handled in the code page, where a character is one byte, so
 * lengths and columns can be compared directly.
 */
#include "apps/print/page.hpp"

#include "platform/failure.hpp"
#include "platform/text.hpp"
#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

// Fields are overwritten in place, so the line keeps its length. A page number is padded to five
// digits, and without one the dashes stay. A field cut off by the end of the line takes what fits,
// here "ab" of "ab12".
TEST(Stamp, FillsTheFieldsBehindItsWordsWithinTheLine) {
    const std::string line("Дата  ---------- Ключ  ---- Лист  -----|"_cp);
    EXPECT_EQ(to_utf8(stamped(line, {{2031, 2, 9}, "ab12", 7})), "Дата  09:02:2031 Ключ  ab12 Лист  00007|");
    EXPECT_EQ(to_utf8(stamped(line, {{2031, 2, 9}, "ab12"})), "Дата  09:02:2031 Ключ  ab12 Лист  -----|");
    EXPECT_EQ(to_utf8(stamped(std::string("Ключ  --"_cp), {{}, "ab12", 7})), "Ключ  ab");
    EXPECT_EQ(to_utf8(stamped(std::string("Лист"_cp), {{}, "ab12", 7})), "Лист");
}

TEST(PageTemplate, WithoutAFrameThatHoldsATableIsRefused) {
    // The result has more_lines + 1 lines, the first one included.
    const auto sheet = [](std::string_view first_line, int more_lines) {
        return std::string(first_line) + std::string(more_lines + 1, '\n');
    };
    // Two blanks, the left corner and 50 more blanks put the right corner at column 53.
    const std::string wide = U'┌'_cp + std::string(50, ' ') + U'┐'_cp;
    EXPECT_EQ(parse_page_template(sheet("  " + wide, 30)).right, 53);
    // Refused are an empty text, a sheet with too few lines, one without a frame and one whose
    // frame is too narrow.
    for (const std::string& text : {std::string(), sheet(wide, 5), sheet("no frame", 30), sheet("┌──┐"_cp, 30)}) {
        EXPECT_THROW(parse_page_template(text), Failure);
    }
}

TEST(Page, KeepsEveryTextWholeAndEveryLineAtItsWidth) {
    const Workspace workspace;
    Page page(load_page_template(), true);
    PagedTable table{.start_limit = 50, .row_limit = 50};
    // Texts that would stick out are shifted: -5 becomes column 0, and "right" moves back to end
    // at column 79.
    add_text_line(table.rows, page.sheet(), -5, "left");
    add_text_line(table.rows, page.sheet(), 78, "right");
    // The two control characters become two blanks, so the text stays on one line.
    add_text_line(table.rows, page.sheet(), 4, "a\r\nb");
    // Eighty characters fill a whole line, over the frame too, and the rest goes on in the next
    // line at the column asked for, 4.
    add_text_line(table.rows, page.sheet(), 4, std::string(80, 'x') + "rest");
    // The five lines fit on one sheet, so the callback must not be called.
    page.print(table, [] { FAIL(); });

    // The text is kept in a variable because the lines below are views into it.
    const std::string text = page.text();
    const std::vector<std::string_view> lines = split_lines(text);
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_THAT(lines, ::testing::Each(::testing::SizeIs(80)));
    EXPECT_TRUE(lines[3].starts_with("left "));
    EXPECT_TRUE(lines[4].ends_with(" right"));
    EXPECT_TRUE(lines[5].starts_with("│   a  b "_cp));
    EXPECT_EQ(lines[6], std::string(80, 'x'));
    EXPECT_TRUE(lines[7].starts_with("│   rest "_cp));
}

}  // namespace
}  // namespace enginecalc::test
