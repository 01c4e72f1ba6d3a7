/*
 * Checks how input tables become positioned texts on a page, before anything is printed. Each case
 * is laid out against the installed page template and flattened into strings such as "37:Title|",
 * so that one comparison covers columns, texts and the number of lines. The last test covers the
 * question whether a table holds any user input at all.
 */
#include "apps/print/dataprint/input_layout.hpp"

#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

/// Expected columns are for the installed frame, which runs from column 0 to column 79.
struct InputLayout : ::testing::Test {
    /// A line's texts as "column:text", joined by bars.
    Lines laid_out(InputTable table, Cells cells = Cells::stored) const {
        // The table is taken by value so that its list of typed values can be brought to full
        // length here. The cases can then stop at the last typed value.
        table.entered.resize(table.values.size());
        PagedTable paged = lay_out_input_table(table, cells, page);
        // The rows are put behind the heading so that one loop describes both.
        paged.heading.insert(paged.heading.end(), paged.rows.begin(), paged.rows.end());
        Lines lines;
        for (const PageLine& line : paged.heading) {
            std::string& joined = lines.emplace_back();
            for (const auto& [column, text] : line) joined += std::to_string(column) + ':' + text + '|';
        }
        return lines;
    }

    // The workspace has to stand before the page, because members are initialised in this order
    // and the page loads its template from the installed files.
    Workspace workspace;
    Page page{load_page_template(), true};
};

// Each line is centred by itself at (79 - length) / 2, rounded down: 4 and 5 characters start at
// 37, 6 at 36. Under user input "a" drops out, "bb" shows the typed 20 instead of 2, and "c" stays
// with its stored 3 because it is marked.
TEST_F(InputLayout, NamedRowsAreCentredAndCanBeCutDownToTheUsersInput) {
    const InputTable table{TableLayout::vvod, "Title", {"a", "bb", "c"}, {"1", "2", "3"}, {{}, "20"}, {0, 1, 1}};
    EXPECT_EQ(laid_out(table), (Lines{"37:Title|", "37:a  1|", "37:bb  2|", "37:c  3|"}));
    EXPECT_EQ(laid_out(table, Cells::user_input), (Lines{"37:Title|", "36:bb  20|", "37:c  3|"}));
}

// The values are stored column by column, so the eight make four rows, the first being 12345678901
// and 0. Texts are cut to ten characters. "0.00", "0e5", "none" and an empty text count as zero,
// which makes -.05 in the second row the last one that matters.
TEST_F(InputLayout, TwoColumnsEndAtTheLastRowThatIsNotZero) {
    InputTable table{TableLayout::vv20,
                     "T",
                     {"angle (deg)", "p (MPa)"},
                     {"12345678901", "0", "0.00", "none", "0", " -.05", "0e5", ""},
                     {{}, {}, "7"}};
    Lines expected{"39:T|", "26:angle (deg)|41:p (MPa)|", "27:1234567890|39:0|", "27:0|39: -.05|"};
    EXPECT_EQ(laid_out(table), expected);
    // The 7 typed over 0.00 keeps the third row alive, and its neighbour 0e5 is then printed as
    // stored.
    expected.push_back("27:7|39:0e5|");
    EXPECT_EQ(laid_out(table, Cells::user_input), expected);

    // A table of nothing but zeros still gets one row.
    table.values.assign(8, "0");
    table.row_names = {"x", "y"};
    EXPECT_EQ(laid_out(table), (Lines{"39:T|", "36:x|41:y|", "32:0|42:0|"}));
}

// In the v1000 case the value at index 0, the 9, is not printed. The others go four to a line
// behind the number of the line's first element, so 5 opens a second line whose other places are
// blank. The v4000 case cuts its 16 characters to 15.
TEST_F(InputLayout, ElementsBeyondAListAreBlank) {
    EXPECT_EQ(laid_out({TableLayout::v1000, "T", {"p (MPa) x"}, {"9", "1", "2", "3", "4", "5"}}),
              (Lines{"39:T|", "35:p (MPa) x|", "2:   1      |17:1|34:2|51:3|68:4|", "2:   5      |17:5|34:|51:|68:|"}));
    EXPECT_EQ(laid_out({TableLayout::v4000, "T", {"a", "bb", "ccc", "dddd"}, {"1", "2", "3", "1234567890123456"}}),
              (Lines{"39:T|", "10:a|29:bb|48:ccc|67:dddd|", "3:1|22:2|42:3|61:123456789012345|", "3:|22:|42:|61:|"}));
}

// Marks count for vvod but not for vv20. The same typed 5 counts for vv20, where index 4 of six
// values lies in the second column, but not for v2000.
TEST_F(InputLayout, UserInputIsLookedForWhereEachDialogKeepsIt) {
    const std::vector<std::optional<std::string>> second_column{{}, {}, {}, {}, "5", {}};
    const std::pair<InputTable, bool> cases[] = {
        {{.layout = TableLayout::vvod, .entered = {{}, {}}, .marks = {0, 0}}, false},
        {{.layout = TableLayout::vvod, .entered = {{}, "5"}, .marks = {0, 0}}, true},
        {{.layout = TableLayout::vvod, .marks = {0, 0, 1}}, true},
        {{.layout = TableLayout::vv20, .marks = {0, 0, 1}}, false},
        {{.layout = TableLayout::vv20, .entered = second_column, .marks = {0, 0, 0}}, true},
        {{.layout = TableLayout::v2000, .entered = second_column, .marks = {0, 0, 0}}, false},
    };
    for (int i = 0; const auto& [table, expected] : cases) EXPECT_EQ(has_user_input(table), expected) << i++;
}

}  // namespace
}  // namespace enginecalc::test
