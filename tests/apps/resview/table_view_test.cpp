/*
 * Writes result tables with numbered rows, opens them in the viewer and works out from the picture
 * which rows are in sight and which are marked. Scrolling, marking a block, printing and help are
 * all checked through that. The printing and help programs are replaced by recorders, whose noted
 * arguments are read once and removed, so every check sees its own call. The table file is written
 * before the item is opened, as that is when the viewer reads it.
 */
#include "tests/apps/resview/resview_fixture.hpp"

namespace enginecalc::test {
namespace {

/// Opens a table with a header of three lines, which leaves 18 rows in sight, and with the rows "row 00", "row 01"...
struct TableView : Resview {
    // `row_count` may be at most 50, the number of rows that `rows` looks for. `extra_line` comes
    // after the rows, ahead of the end line.
    void open_table(int row_count, std::string_view extra_line = "") {
        std::string file("┌┐\r\n└┘\r\n┌────────┐\r\n│ header │\r\n├────────┤\r\n"_cp);
        for (int row = 0; row < row_count; ++row) file += format("│ row %02d │\r\n", row);
        replace_file("result/demoAB.res", file.append(extra_line).append("╞════════╡\r\n"_cp));
        add_recorder("resprint");
        start("AB");
        // A box of two lines stands ahead of the table in this file, and Down selects the menu's
        // second item. The last test, whose file holds a single table, opens it with the first
        // item.
        driver.press({Key::down, Key::enter});
    }

    /// The first and the last row that are in sight in a colour.
    std::pair<int, int> rows(std::optional<Colour> colour = std::nullopt) const {
        // One picture serves the whole search, so all rows are judged at the same moment. Just the
        // ends are kept: a gap between them would go unnoticed, and {-1, -1} means that no row was
        // found.
        const Picture picture = driver.picture();
        std::pair found{-1, -1};
        for (int row = 0; row < 50; ++row) {
            const auto place = picture.find(format("row %02d", row));
            if (!place || (colour && !has_colour(picture, *place, *colour))) continue;
            found = {found.first < 0 ? row : found.first, row};
        }
        return found;
    }

    // Looks along the middle line of the area and is content with one pixel, because a text's
    // colour covers no more than its strokes.
    static bool has_colour(const Picture& picture, Rect area, Colour colour) {
        for (int x = area.x1; x <= area.x2; ++x) {
            if (picture.at({x, (area.y1 + area.y2) / 2}) == colour) return true;
        }
        return false;
    }

    std::pair<int, int> marked() const { return rows(Colour::white); }

    // Returns an empty string when F6 started no printing.
    std::string printed() {
        driver.press(Key::f6);
        return take_call();
    }

    static constexpr std::pair none{-1, -1};
    // The last two arguments are row numbers padded to four characters, both 0 for the whole
    // table. A block uses another configuration and its own first and last row.
    static constexpr std::string_view whole_table = "2\nprint\\vyvod.cfg\n1\nresult\\demoAB.res\n0   \n0   \n";
};

TEST_F(TableView, TheBodyScrollsUnderTheHeaderAndStopsAtBothEnds) {
    open_table(50);
    const struct {
        Key key;
        std::pair<int, int> in_sight;
        bool can_go_up, can_go_down;
    } steps[] = {
        {Key::up, {0, 17}, false, true},           {Key::down, {1, 18}, true, true},
        {Key::page_down, {18, 35}, true, true},    {Key::page_down, {35, 49}, true, false},
        {Key::down, {35, 49}, true, false},        {Key::page_up, {18, 35}, true, true},
        {Key::ctrl_page_up, {0, 17}, false, true}, {Key::ctrl_page_down, {35, 49}, true, false},
        {Key::up, {34, 49}, true, false},          {Key::up, {33, 49}, true, false},
        {Key::up, {32, 49}, true, true},           {Key::page_up, {15, 32}, true, true},
        {Key::page_up, {0, 17}, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        driver.press(step.key);
        EXPECT_EQ(rows(), step.in_sight);
        EXPECT_TRUE(driver.shows("header"));
        EXPECT_EQ(driver.shows("└────────┘"), !step.can_go_down);
        EXPECT_EQ(driver.is_raised("PgUp"), step.can_go_up);
        for (const char* button : {"PgDn", "F3 - Блок"})
            EXPECT_EQ(driver.is_raised(button), step.can_go_down) << button;
    }

    // Continues from row 0, where the last step stopped: 17, 34, 17, 18, 19, 18.
    for (const char* button : {"PgDn", "PgDn", "PgUp", "Down", "Down", " Up "}) driver.click_on(button);
    EXPECT_EQ(rows().first, 18);
}

TEST_F(TableView, ThePrinterGetsTheRowsThatAreShownAsMarked) {
    open_table(50);
    const Picture unmarked = driver.picture();
    EXPECT_EQ(printed(), whole_table);
    EXPECT_TRUE(driver.picture() == unmarked);

    // Marking starts at row 17, the top one after the page down, and Up moves it to 16, where
    // Enter fixes the start. The second Up cannot shrink the block below rows 16 and 17.
    driver.press({Key::page_down, Key::f3, Key::up, Key::enter, Key::up});
    EXPECT_EQ(marked(), std::pair(16, 17)) << "a block has at least two rows";
    EXPECT_EQ(printed(), "") << "not while marking";
    // Moves the end from 17 to 35, and the click takes it back to 34. The view has followed and
    // begins at row 18, so the marked rows in sight are 18 to 34 although the block starts at 16.
    driver.press(Key::down, 18);
    driver.click_on(" Up ");
    driver.click_on("F3 - Блок");
    EXPECT_EQ(marked(), std::pair(18, 34));
    driver.picture().save("resview-block");
    driver.press(Key::ctrl_page_up);
    EXPECT_EQ(marked(), std::pair(16, 17));
    EXPECT_EQ(printed(), "2\nprint\\vyvodbl.cfg\n1\nresult\\demoAB.res\n16  \n34  \n");

    driver.press(Key::f3);
    EXPECT_TRUE(driver.picture() == unmarked);
    driver.press({Key::f3, Key::enter, Key::down, Key::escape});
    EXPECT_TRUE(driver.picture() == unmarked);
    EXPECT_EQ(printed(), whole_table);
}

TEST_F(TableView, ABlockNeverTakesInTheEndLine) {
    open_table(18);
    driver.press(Key::f3);
    driver.press(Key::down, 17);
    driver.press(Key::enter);
    EXPECT_EQ(marked(), std::pair(17, 17)) << "a start on the last row is dropped";

    // The start is now 16, which leaves room for a second row. The surplus Down adds nothing: the
    // printed block ends at 17, the last of 18 rows counted from 0.
    driver.press({Key::up, Key::enter, Key::down, Key::down, Key::enter});
    EXPECT_FALSE(driver.is_raised("F3 - Блок"));
    driver.press({Key::up, Key::enter});
    EXPECT_THAT(printed(), ::testing::EndsWith("16  \n17  \n"));
}

TEST_F(TableView, ATableThatFitsCannotBeScrolledOrMarked) {
    // 17 rows and the end line fill the 18 lines exactly; one more row, as in the test above, no
    // longer fits.
    open_table(17);
    driver.press({Key::down, Key::page_down, Key::ctrl_page_down, Key::f3});
    EXPECT_EQ(rows(), std::pair(0, 16));
    EXPECT_EQ(marked(), none);
    EXPECT_EQ(printed(), whole_table);
}

TEST_F(TableView, ALineWiderThanTheFieldIsShownToItsEnd) {
    for (const std::size_t digits : {20, 45}) {
        // The two pictures differ in nothing but the last digit of the line. Had the viewer cut
        // the line short, they would be equal.
        const auto picture_with = [&](char last_digit) {
            open_table(3, format("│ Степень сжатия двигателя...................... ^ [-] │ %s │\r\n",
                                 std::string(digits, '8') + last_digit));
            return driver.picture();
        };
        const Picture wide = picture_with('7');
        wide.save(format("resview-wide-%d", digits));
        EXPECT_FALSE(picture_with('1') == wide) << digits;
    }
}

TEST_F(TableView, EveryButtonHasItsHelpInBothModes) {
    open_table(50);
    add_recorder("help");
    // Gives eleven topics in a fixed order: F1, Ctrl-F1, then a right click on each of the nine
    // texts.
    const auto topics = [&] {
        std::vector<int> found;
        for (Key key : {Key::f1, Key::ctrl_f1}) {
            driver.press(key);
            found.push_back(help_topic());
        }
        for (const char* text : {"Esc - ", "F6 - ", "F3 - ", "PgDn", "Down", "PgUp", " Up ", "header", "F1 - "}) {
            driver.click_on(text, right_button);
            found.push_back(help_topic());
        }
        return found;
    };
    EXPECT_THAT(topics(), ::testing::ElementsAre(3, 12, 40, 41, 42, 35, 43, 36, 44, 3, 3));
    driver.press(Key::f3);
    // While marking, F6, PgDn and PgUp are expected to yield 0, and the other buttons have topics
    // that differ from those of plain viewing.
    EXPECT_THAT(topics(), ::testing::ElementsAre(49, 49, 45, 0, 46, 0, 48, 0, 47, 49, 49));
}

TEST_F(TableView, ClosingPutsTheMenuBackAlsoWhenThereIsNoTable) {
    start("AB");
    const Picture menu = driver.picture();
    driver.press(Key::enter);
    EXPECT_TRUE(driver.shows("Нет данных. Расчет не проводился"));
    driver.picture().save("resview-no-data");
    driver.press(Key::space);
    EXPECT_TRUE(driver.picture() == menu);

    // Written while the viewer runs: the next Enter must find the table without a restart.
    replace_file("result/demoAB.res", "┌──┐\r\n│ok│\r\n└──┘\r\n"_cp);
    for (Key way_out : {Key::escape, Key::f10}) {
        driver.press(Key::enter);
        EXPECT_TRUE(driver.shows("│ok│"));
        driver.press(way_out);
        EXPECT_TRUE(driver.picture() == menu);
    }
    driver.press(Key::enter);
    driver.click_on("Просмотр результатов расчета");
    EXPECT_TRUE(driver.picture() == menu);

    // The running viewer has shown tables before, yet it must notice the loss at the next one and
    // end with 1, not with the 2 of a wrong start.
    remove_file(filekodex);
    driver.press({Key::enter, Key::space});
    EXPECT_EQ(driver.exit_code(), 1);
    EXPECT_THAT(driver.output(), HasSubstr("Не могу открыть filekodex"));
}

}  // namespace
}  // namespace enginecalc::test
