/*
 * Scripts the results viewer with keys and clicks, then judges it by its exit code, its output,
 * the text and raised items on the screen, and whole pictures compared for equality. A test first
 * prepares the menu or result files in the workspace, then starts the viewer, since the files name
 * the items and the programs to run. Where a started program matters only for its arguments, a
 * recorder takes its place and leaves them in a file. The fixture's destructor closes a viewer
 * that still runs and then looks for leftover .bin files, so a test may end with panels open.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/apps/resview/resview_fixture.hpp"
#include "tests/support/eventually.hpp"
#include "tests/support/processes.hpp"

namespace enginecalc::test {
namespace {

constexpr Point bare_screen{5, 470};

TEST_F(Resview, AWrongStartOrMenuIsAFailureWithAMessage) {
    const std::string menu = "menu/results.cfg";
    // One argument, a first argument of "3" and a third argument are each refused; the accepted
    // form is the pair that `start` passes, "1" and a menu file.
    for (const Arguments& arguments : {Arguments{"1"}, {"3", menu}, {"1", menu, "more"}}) {
        driver.start("resview", arguments);
        EXPECT_EQ(driver.exit_code(), 2);
        EXPECT_THAT(driver.output(), HasSubstr("Неверный запуск\n\nresview ЗАПУСК МЕНЮ: просмотр"));
        EXPECT_THAT(driver.output(), ::testing::Not(HasSubstr("\r")));
    }
    start("missing");
    EXPECT_EQ(driver.exit_code(), 2);
    EXPECT_THAT(driver.output(), HasSubstr("menu/missing.cfg"));

    replace_file("menu/AB.cfg", "1\nmany\n");
    start("results");
    driver.press({Key::enter, Key::enter});
    EXPECT_TRUE(driver.shows("строка 2")) << "a spawned viewer waits until its message has been read";
    driver.press(Key::space);
    EXPECT_TRUE(driver.shows("Техническое задание"));
}

TEST_F(Resview, AMenuThatLeadsOutOfTheWorkspaceIsRefusedOnTheScreen) {
    // A spawned viewer meets a menu whose screen file would lie beside the workspace.
    const std::string menu = read_required_file("menu/AB.cfg");
    const std::string screen_file = "vyvd%d.bin";
    ASSERT_NE(menu.find(screen_file), std::string::npos);
    // Replacing zero characters inserts "../" in front of the name, giving "../vyvd%d.bin". The
    // assertion above matters because `replace` throws when given npos.
    replace_file("menu/AB.cfg", std::string(menu).replace(menu.find(screen_file), 0, "../"));
    start("results");
    driver.press({Key::enter, Key::enter});
    EXPECT_TRUE(driver.shows("menu/AB.cfg, строка"));
    EXPECT_TRUE(driver.shows("лежит вне"));
    driver.picture().save("resview-menu-outside");
    driver.press(Key::space);
    // The fixture looks for leftovers in the workspace itself, so the directory above it needs
    // this check of its own.
    EXPECT_THAT(list_directory(".."), ::testing::Each(::testing::Not(::testing::StartsWith("vyvd"))));
}

TEST_F(Resview, WithoutAMouseTheSelectedItemIsTheRaisedOne) {
    driver.block().has_mouse = false;
    start("results");
    EXPECT_TRUE(driver.is_raised("Рабочий процесс"));
    EXPECT_FALSE(driver.shows("Free memory")) << "no figure that the machine's memory does not bear out";
    // Up from the item selected at the start goes round to the far end of the menu. Of the two
    // Downs that follow, the first returns to "Рабочий процесс" and the second reaches "Динамика",
    // whose panel opens with "Силы в КШМ" selected.
    driver.press(Key::up);
    EXPECT_FALSE(driver.is_raised("Рабочий процесс"));
    EXPECT_TRUE(driver.is_raised("Газораспределение"));
    driver.press({Key::down, Key::down, Key::enter});
    driver.picture().save("resview-keyboard");
    EXPECT_TRUE(driver.is_raised("Силы в КШМ"));
    driver.press(Key::escape);
    EXPECT_TRUE(driver.is_raised("Динамика"));
    driver.press(Key::escape);
    EXPECT_EQ(driver.exit_code(), 0);
}

TEST_F(Resview, WithTheMouseInUseTooTheSelectedItemIsTheRaisedOne) {
    start("results");
    ASSERT_TRUE(driver.block().pointer.visible);
    expect_selection_moves(driver, Key::up, "Рабочий процесс", "Газораспределение");
    driver.picture().save("resview-mouse-keys");
    driver.click_on("Динамика");
    driver.press(Key::escape);
    EXPECT_TRUE(driver.is_raised("Динамика")) << "a click selects the item that it runs";
    EXPECT_FALSE(driver.is_raised("Газораспределение"));
}

TEST_F(Resview, EveryWayBackToTheRootPutsTheScreenBack) {
    start("results");
    driver.press({Key::enter, Key::escape});  // from now on the root's button reads "ESC"
    const Picture root = driver.picture();

    const std::function<void()> ways[] = {
        [&] { driver.press(Key::escape, 2); },
        [&] { driver.press(Key::f10); },
        [&] { driver.click(bare_screen); },
        [&] { driver.click_on("Прочность"); },
        [&] {
            driver.click(bare_screen, middle_button);
            driver.click(bare_screen, middle_button);
        },
        [&] {
            // The item opens a second viewer and Enter goes one step further inside it. Alt-X
            // there must leave the first viewer running, because F10 still has to bring its root
            // back.
            driver.click_on("Режим 5");
            driver.press({Key::enter, Key::alt_x, Key::f10});
        },
    };
    for (const auto& go_back : ways) {
        driver.click_on("Рабочий процесс");
        driver.click_on("Тепловой расчет");
        // A right click on the bare screen must close nothing: "Режим 5" is still there, and two
        // escapes are still what it takes to reach the root.
        driver.click(bare_screen, right_button);
        ASSERT_TRUE(driver.shows("Режим 5"));
        driver.picture().save("resview-panels");
        go_back();
        EXPECT_TRUE(driver.picture() == root) << "way " << &go_back - ways;
    }
}

TEST_F(Resview, NoWayOutLeavesAScreenFileOrTakesAnotherProgramsFile) {
    workspace.calculate({"techspec"});
    // Matches the pattern "vyvd%d.bin" but belongs to nobody here. The viewer must write and
    // remove its own vyvd2.bin and leave this one alone; the test then deletes it, or the
    // fixture's check for .bin files would fail.
    replace_file("vyvd9.bin", "another viewer's");
    start("AB");
    driver.press(Key::enter);
    EXPECT_TRUE(file_exists("vyvd2.bin"));
    driver.click_on("Alt/x - Выход");
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_FALSE(file_exists("vyvd2.bin"));
    EXPECT_TRUE(file_exists("vyvd9.bin"));
    remove_file("vyvd9.bin");

    start("results");
    driver.press(Key::enter, 3);  // the fixture closes the window over two viewers and a table
    EXPECT_TRUE(driver.shows("F6 - Печать"));
}

TEST_F(Resview, PanelsGiveHelpOnThemselvesAndOnTheirButtons) {
    start("results");
    const Picture before = driver.picture();
    driver.press(Key::f1);
    EXPECT_TRUE(driver.shows("Меню просмотра результатов"));
    driver.picture().save("resview-help");
    driver.press(Key::escape);
    EXPECT_TRUE(driver.picture() == before);

    // Until here the real help was shown. From now on the recorder stands in for it, and
    // `help_topic` reads the number at the start of its arguments, removing the note so that the
    // next check cannot see an old call.
    add_recorder("help");
    driver.press({Key::down, Key::ctrl_f1});
    EXPECT_EQ(help_topic(), 7);
    for (const auto& [caption, topic] :
         {std::pair{"Прочность", 9}, {"Esc - Выход", 1}, {"F1 - Помощь", 22}, {"Alt/x - Выход", 33}}) {
        driver.click_on(caption, right_button);
        EXPECT_EQ(help_topic(), topic) << caption;
    }
}

TEST_F(Resview, YellowChangesItsShadeOnlyWhileTheViewerRuns) {
    start("results");
    driver.block().audience = Audience::person;
    EXPECT_TRUE(eventually([&] { return driver.picture().palette != default_palette; }));
    driver.press(Key::escape);
    ASSERT_TRUE(eventually([&] { return driver.exit_code() == 0; }));
    // Read after the exit is certain, since a running viewer could still be changing the palette.
    EXPECT_EQ(driver.picture().palette, default_palette);
}

TEST_F(Resview, APanelWithNoRoomBelowOpensUpwardsAndAnItemRunsAllItsRecords) {
    replace_file("menu/own.cfg",
                 "3\n2\n2 2 \na \nb \nc.bin \nd \n"
                 "menu \n255 \n2\n17\n1\n1\nRun both of them\n1 1 \ns%d.bin\n"
                 "spawn\n0 255 \n0\n0\n2\n0\nhelpindex.exe\n0 \n\n"
                 "spawn\n0 255 \n0\n0\n3\n0\nRESVIEW.EXE\n$HOME; two words\n0 0 \n\n");
    // No recorder is added for helpindex.exe, so the noted call shows that the run went on past
    // the first record. The argument arrives as one line with "$HOME" unexpanded, so no shell has
    // split or changed it.
    add_recorder("resview");
    start("own");
    EXPECT_LT(driver.locate("Run both").value().y2, 17 * 25);
    driver.press(Key::enter);
    EXPECT_EQ(take_call(), "$HOME; two words\n");
}

TEST_F(Resview, EndedWhileAProgramRunsOnItsMenuEndsThatProgramToo) {
    replace_file("menu/own.cfg",
                 "2\n2\n2 2 \na \nb \nc.bin \nd \n"
                 "menu \n255 \n2\n2\n1\n1\nRun\n1 1 \ns%d.bin\n"
                 "spawn\n0 255 \n0\n0\n4\n0\nRESVIEW.EXE\n2\nmenu/results.cfg\n0 0 0 \n\n");
    // The built viewer starts itself again, which then waits for a key.
    driver.start("resview", {"1", "menu/own.cfg"});
    driver.press(Key::enter);
    // Exactly one child at each level is required, so that the process id checked at the end
    // surely belongs to the program that the menu started.
    const std::vector<pid_t> viewer = children_of(getpid());
    ASSERT_EQ(viewer.size(), 1U);
    const std::vector<pid_t> spawned = children_of(viewer[0]);
    ASSERT_EQ(spawned.size(), 1U);

    driver.signal(SIGTERM);
    EXPECT_TRUE(eventually([&] { return driver.exit_code().has_value(); }));
    EXPECT_EQ(driver.exit_code(), 128 + SIGTERM);
    // Signal 0 delivers nothing and just tests whether the process exists. An ended process still
    // counts until it has been reaped, hence the polling.
    EXPECT_TRUE(eventually([&] { return kill(spawned[0], 0) != 0; }))
        << "the program that the menu started outlives the viewer";
}

}  // namespace
}  // namespace enginecalc::test
