/*
 * Prints input tables with the real program and checks the list files, the save buffer and the
 * messages. The helpers build tables, the fixture writes them into the simulated memory and passes
 * their addresses to the program, and key presses choose between the current table, all tables and
 * the user's input. Pages that go out are read with pages(), while a page still held back is read
 * with buffer().
 */
#include "platform/format.hpp"
#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

using ::testing::ElementsAre;
using Dataprint = PrintFixture;

// Names and values are parallel lists. Row 7 is named "name 07" and holds "7", so a printed line
// tells which row it came from.
InputTable named_rows(int count) {
    InputTable table{.table_title = "Named"};
    for (int row = 0; row < count; ++row) {
        table.row_names.push_back(format("name %02d", row));
        table.values.push_back(format("%d", row));
    }
    return table;
}

// The parentheses build lists of equal texts. A layout of two columns and a length of 1 gives two
// headings and two cells.
InputTable columns(TableLayout layout, int length) {
    return {layout, "Columns", Lines(column_count(layout), "x (mm) note"), Lines(length * column_count(layout), "1")};
}

// With a frame the first page takes the title and rows 00 to 49, so row 50 opens the next one.
// Without a frame three more rows fit.
TEST_F(Dataprint, ALongTableGoesOnUnderItsTitleAndFillsMoreOfAPageWithoutFrame) {
    for (const auto& [frame, first_on_next_page] : {std::pair{1, "name 50  50"}, {0, "name 53  53"}}) {
        write_setting(frame_setting, frame);
        // The counter is set back so that both rounds number their files from demo0001.
        write_setting(page_counter, 1);
        start_dataprint({named_rows(55)});
        screen.press(Key::enter);
        // The full first page needs no answer. The question is about the second page, which the
        // last rows fill in part.
        send_page();
        EXPECT_TRUE(screen.shows("list/demo0001.lst, list/demo0002.lst"));
        screen.picture().save("dataprint-finished");
        finish();
        ASSERT_THAT(pages(), ElementsAre(::testing::SizeIs(page_length), ::testing::SizeIs(page_length)));
        EXPECT_EQ(contents(pages()[1]).at(0), "Named");
        EXPECT_EQ(contents(pages()[1]).at(1), first_on_next_page);
    }
}

TEST_F(Dataprint, APageThatTheLastRowFillsGoesOutUnasked) {
    start_dataprint({named_rows(50)});
    screen.press(Key::enter);
    ASSERT_THAT(pages(), ElementsAre(::testing::SizeIs(page_length)));
    // Index 0 is the title, so row 49 stands at index 50.
    EXPECT_EQ(contents(pages()[0]).at(50), "name 49  49");
    EXPECT_TRUE(screen.shows(" 0 строк из 55"));
}

TEST_F(Dataprint, AllTablesFollowOneAnotherWhereARowStillFits) {
    const InputTable two_columns = columns(TableLayout::vv20, 1);
    // The two list tables of nine elements are expected neither on the page nor in the buffer. The
    // last table does not fit with its title, heading and a row, so it moves as a whole to the
    // next page.
    start_dataprint({named_rows(45), columns(TableLayout::v1000, 9), columns(TableLayout::v2000, 9), two_columns,
                     named_rows(1), two_columns});
    screen.press({Key::down, Key::enter});
    ASSERT_EQ(pages().size(), 1U);
    const Lines first = contents(pages()[0]);
    EXPECT_THAT(Lines(first.begin() + 45, first.end()),
                ElementsAre("name 44  44", "Columns", "x (mm)    x (mm)", "1         1", "Named", "name 00  0"));
    EXPECT_THAT(contents(buffer()), ElementsAre("Columns", "x (mm)    x (mm)", "1         1"));
}

TEST_F(Dataprint, OnlyWhatWasTypedIsPrintedAsUserInput) {
    InputTable table = named_rows(4);
    // The list may be shorter than the values. Row 02 prints the typed 2.5 in place of its stored
    // 2, and the rows with nothing typed are left out.
    table.entered = {{}, {}, "2.5"};
    start_dataprint({table});
    screen.press({Key::down, Key::down, Key::enter});
    // The buffer file already holds the page before the question is answered.
    EXPECT_THAT(contents(buffer()), ElementsAre("Named", "name 02  2.5"));
    keep_page();
    screen.picture().save("dataprint-finished");
}

TEST_F(Dataprint, NothingToPrintGetsTheNotice) {
    InputTable typed_list = columns(TableLayout::v1000, 2);
    typed_list.entered = {"1"};
    // The number counts the steps down the menu: 0 is the current table, 1 all tables, 2 the
    // user's input. A list table has nothing to print under 2 even with a typed value.
    const std::pair<InputTable, int> cases[] = {
        {named_rows(4), 2}, {typed_list, 2}, {typed_list, 1}, {{.layout = TableLayout::unknown}, 0}};
    for (const auto& [table, item] : cases) {
        start_dataprint({table});
        screen.press(Key::down, item);
        screen.press(Key::enter);
        // A right click must leave the notice standing; the left click at the same place removes
        // it.
        screen.click({10, 10}, right_button);
        EXPECT_TRUE(screen.shows("Нет информации для печати"));
        screen.picture().save("dataprint-notice");
        screen.click({10, 10});
        EXPECT_FALSE(screen.shows("Продолжение"));
        finish();
        EXPECT_FALSE(file_exists("print/demoprn.prn"));
    }
}

TEST_F(Dataprint, AnAddressOutsideTheMemoryIsReported) {
    // FFFF:000E is the linear address FFFFE hex, two bytes below the end of the first megabyte, so
    // a longer record would run past it.
    screen.start("dataprint", {"1", "print\\dataprint.cfg", "0000:0000", "FFFF:000E"});
    screen.press({Key::enter, Key::space});
    EXPECT_EQ(screen.exit_code(), 2);
    EXPECT_THAT(screen.output(), HasSubstr("FFFF:000E"));
}

}  // namespace
}  // namespace enginecalc::test
