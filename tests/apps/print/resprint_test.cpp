/*
 * Prints tables of known shape with resprint and checks how they are divided into pages: which
 * header lines are repeated, where a table or block ends, and what is reported when something is
 * missing. Most tests go through print(), which sends every page out, so the list files pile up
 * within a test and a second call's pages follow those of the first. The expected positions rest
 * on numbered_table, whose row N stands on line N + 3 under a three-line header and whose extra
 * entries replace the rows of their numbers.
 */
#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

using ::testing::ElementsAre;

struct Resprint : PrintFixture {
    /// Runs a menu item on the last table of the file and sends the last page out too.
    void print(const std::string& file, std::string_view menu = "print\\vyvod.cfg", int item = 0, int first = 0,
               int last = 0) {
        // A one-row table is put in front and table 1, counted from 0, is asked for, so a printer
        // that took the first table of the file would fail the tests.
        replace_file("result/demotest.res", numbered_table(1) + "  \r\n" + file);
        start_resprint(menu, 1, first, last);
        screen.press(Key::down, item);
        screen.press(Key::enter);
        send_page();
        finish();
    }

    std::string line(std::size_t page, std::size_t number) const {
        return to_utf8(contents(pages().at(page)).at(number));
    }
};

// A page holds 52 lines of table. With three of them for the header, 100 rows divide into 000 to
// 048, 049 to 097, and 098 and 099 with the closing line; three sheets take the counter from 1 to
// 4.
TEST_F(Resprint, ALongTableIsCentredUnderItsHeaderOnEveryPage) {
    print(numbered_table(100));
    ASSERT_EQ(pages().size(), 3U);
    EXPECT_EQ(pages()[1][4].find("│ Title"_cp), 29U);
    EXPECT_EQ(line(0, 51), "│ row 048          │");
    EXPECT_EQ(line(1, 3), "│ row 049          │");
    EXPECT_EQ(contents(pages()[2]).size(), 3U + 3U);
    EXPECT_EQ(read_setting(page_counter), 4);
    EXPECT_FALSE(file_exists("print/demoprn.prn"));
}

TEST_F(Resprint, TheHeaderReachesTheLastRuleUnlessNoPageHoldsThat) {
    print(numbered_table(60, {{30, single_rule}}));
    ASSERT_EQ(pages().size(), 2U);
    EXPECT_EQ(line(1, 32), "│ row 029          │");
    EXPECT_EQ(line(1, 34), "│ row 049          │");

    print(numbered_table(60, {{43, single_rule}}));
    ASSERT_EQ(pages().size(), 4U);
    EXPECT_EQ(line(3, 3), "│ row 049          │");

    print(std::string("┌─┐\r\n│x│\r\n└─┘\r\n"_cp));
    EXPECT_THAT(contents(pages().at(4)), ElementsAre("┌─┐"_cp, "│x│"_cp, "└─┘"_cp));
}

TEST_F(Resprint, ADoubleRuleIsMadeSingleOrEndsTheTable) {
    const std::string table = numbered_table(60, {{2, double_rule}});
    print(table);
    EXPECT_EQ(line(0, 5), "├─────────╪────────┤");
    EXPECT_EQ(line(1, 3), "│ row 049          │") << "it does not lengthen the header";

    // The second menu item cuts the table at the double rule: three header lines, rows 000 and
    // 001, and the rule itself turned into a closing line. It is page 2 because the first call
    // made two pages.
    print(table, "print\\vyvod.cfg", 1);
    EXPECT_EQ(contents(pages().at(2)).size(), 6U);
    EXPECT_EQ(line(2, 5), "└─────────╪────────┘");
}

TEST_F(Resprint, ABlockIsCountedAsTheViewerCountsIt) {
    // The second rule lies below the viewer's window, so it does not end the header there.
    const std::string table = numbered_table(40, {{30, single_rule}});
    // The block's bounds count rows from 0 under the three-line header and include both ends: 3 to
    // 5 gives three rows, and 7 lines with the header and a closing line.
    print(table, "print\\vyvodbl.cfg", 0, 3, 5);
    EXPECT_EQ(contents(pages().at(0)).size(), 7U);
    EXPECT_EQ(line(0, 3), "│ row 003          │");
    EXPECT_EQ(line(0, 5), "│ row 005          │");
    EXPECT_EQ(line(0, 6), "└──────────────────┘");

    // An end beyond the table stops at its last row: header, row 039 and closing line make 5.
    print(table, "print\\vyvodbl.cfg", 0, 39, 900);
    EXPECT_EQ(contents(pages().at(1)).size(), 5U);
}

TEST_F(Resprint, F6InTheViewerPrintsTheTableOrTheMarkedRows) {
    replace_file("result/demoAB.res", numbered_table(40, {{2, single_rule}, {30, single_rule}}));
    screen.start("resview", {"1", "menu/AB.cfg"});
    screen.press(Key::enter);
    // Prints from the print menu laid over the viewer and then closes that menu. The view must
    // come back exactly as it was, since the key presses that follow depend on it.
    const auto print_from_viewer = [&] {
        const Picture view = screen.picture();
        screen.press(Key::f6);
        screen.picture().save("print-over-viewer");
        screen.press(Key::enter);  // the first item prints the table
        screen.press(Key::enter);  // " Да ": the page goes out
        screen.press({Key::space, Key::escape});
        EXPECT_TRUE(screen.picture() == view);
    };
    print_from_viewer();
    EXPECT_EQ(contents(pages().at(0)).size(), 44U);
    for (const char* row : {"│ row 000          │", "│ row 029          │", "│ row 039          │"}) {
        EXPECT_THAT(contents(pages()[0]), ::testing::Contains(to_code_page(row).value())) << row;
    }
    EXPECT_FALSE(file_exists("print/demoprn.prn"));

    // The viewer's body begins under the second rule, with "row 003".
    screen.press({Key::f3, Key::down, Key::enter, Key::down, Key::enter});
    print_from_viewer();
    // The rule in place of row 002 makes the header 6 lines long here; the later one, in place of
    // row 030, does not extend it. Three marked rows and the closing line follow.
    EXPECT_EQ(contents(pages().at(1)).size(), 6U + 3U + 1U);
    EXPECT_EQ(line(1, 6), "│ row 004          │");
    EXPECT_EQ(line(1, 8), "│ row 006          │");
}

TEST_F(Resprint, LinesOfAnyLengthPrintWholeFromAPathOfAnyLength) {
    const std::string name(100, 'n');
    const std::string wide_row = "│ " + std::string(40, '9') + " │";
    replace_file("result/demo" + name, numbered_table(3, {{0, "│ short"}, {1, wide_row}}));
    // The name differs from that of the file on disk in its first four characters and in the
    // slash. The printer has to put the current key, demo, in place of "abcd" to find the file.
    result_file = "result\\abcd" + name;
    start_resprint();
    screen.press(Key::enter);
    send_page();
    EXPECT_EQ(line(0, 3), "│ short");
    EXPECT_EQ(line(0, 4), wide_row);
}

TEST_F(Resprint, WhatIsMissingIsReported) {
    const std::string table = numbered_table(3);
    const struct {
        std::string file;
        std::string removed;
        std::string_view message;
        int exit_code;
    } cases[] = {
        {table, "result/demotest.res", "Не могу открыть файл result/demotest.res", 2},
        {"text", "", "нет таблицы 1", 2},
        {table.substr(0, 100), "", "нет таблицы 1", 2},
        {table, "print/standart.ver", "Нет файла форматки print/standart.ver", 1},
        {table, "workfile/workmoni.dat", "Cannot open workmoni", 1},
    };
    for (const auto& fault : cases) {
        replace_file("result/demotest.res", fault.file);
        start_resprint();
        // Removed after the start and before the item is chosen, so the fault is met while
        // printing and not at the start of the program. The cut-off table above has no closing
        // line and counts as no table.
        remove_file(fault.removed);
        screen.press(Key::enter);
        EXPECT_THAT(screen.output(), HasSubstr(fault.message));
        screen.press(Key::space);
        EXPECT_EQ(screen.exit_code(), fault.exit_code);
        EXPECT_TRUE(buffer().empty());
    }
}

TEST(PrinterStart, IsRefusedWithAnUnusableCommandLine) {
    const Workspace workspace;
    const std::pair<const char*, Arguments> cases[] = {
        {"resprint", {"2", "print\\vyvod.cfg", "0", "result\\****AB.res", "0"}},
        {"resprint", {"3", "print\\vyvod.cfg", "0", "result\\****AB.res", "0", "0"}},
        {"dataprint", {"2", "print\\dataprint.cfg", "0001:0000"}},
        {"dataprint", {"2", "print\\dataprint.cfg", "0001:0000", "here"}},
    };
    // These runs have no screen to press a key on, so the program must end by itself with the
    // usage text and code 2.
    for (const auto& [name, arguments] : cases) {
        const Outcome outcome = workspace.run(name, arguments);
        EXPECT_EQ(outcome.exit_code, 2);
        EXPECT_THAT(outcome.output, HasSubstr("Ошибка запуска программы\n\n" + std::string(name) + " ЗАПУСК МЕНЮ"));
        EXPECT_THAT(outcome.output, Not(HasSubstr("нажмите"))) << "it does not wait for a key";
    }
}

}  // namespace
}  // namespace enginecalc::test
