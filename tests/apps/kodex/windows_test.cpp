/*
 * Opens the windows of the program one on another, by keys and by mouse, and compares pictures
 * taken before and after to show that closing one restores what lay beneath. The list tests go on
 * to the chosen key and read it back from `filekodex`. The order of steps matters, since each
 * window is reached from the one opened before it.
 */
#include <functional>

#include "tests/apps/kodex/kodex_fixture.hpp"
#include "tests/support/eventually.hpp"

namespace enginecalc::test {
namespace {

// The middles of the buttons that several windows have.
constexpr Point key_screen_esc{475, 116}, key_screen_f1{163, 116};
constexpr Point list_esc{382, 116}, list_f1{256, 116};
constexpr Point question_esc{402, 198}, question_f1{236, 198};
constexpr Point entry_esc{517, 356}, entry_f1{121, 356};
// Lies outside the windows, where a left or middle click leaves the topmost one and a right click
// does not.
constexpr Point nowhere{5, 5};

TEST_F(Kodex, EveryWayOutOfAWindowPutsTheScreenBack) {
    start_with_mouse();
    driver.type("anew");
    driver.press({Key::enter, Key::enter});  // "Нет", which leaves the service panel empty

    // Opens a window and leaves it in four ways. `opening` has to work again after each of them,
    // from the same state, as the picture is taken once.
    const auto expect_ways_out = [&](std::initializer_list<Key> opening, Point esc_button) {
        const Picture before = driver.picture();
        const std::function<void()> ways[] = {[&] { driver.press(Key::escape); }, [&] { driver.click(esc_button); },
                                              [&] { driver.click(nowhere); },
                                              [&] { driver.click(nowhere, middle_button); }};
        for (const auto& leave : ways) {
            driver.press(opening);
            // Must not close the window, so the picture still has to differ from the one before.
            driver.click(nowhere, right_button);
            EXPECT_FALSE(driver.picture() == before);
            leave();
            // The difference of the two addresses is the index of the way that failed.
            EXPECT_TRUE(driver.picture() == before) << "way " << &leave - ways;
        }
    };
    expect_ways_out({Key::alt_b}, list_esc);
    expect_ways_out({Key::enter}, question_esc);
    // Leaves the question open with "Да" selected, so that Enter opens the entry window each time.
    // The typed x makes the entry window differ from a fresh one before it is left.
    driver.press({Key::enter, Key::left});
    expect_ways_out({Key::enter, character_key('x')}, entry_esc);

    // Back through the windows in turn: "Нет" closes the question, and Esc on the key screen ends
    // the program without a project.
    driver.click_on(" Нет ");
    driver.click(key_screen_esc);
    EXPECT_EQ(driver.exit_code(), 1);
    EXPECT_FALSE(file_exists("workfile/anewfile.dat"));
}

TEST_F(Kodex, GivesTheHelpThatBelongsToEachKeyAndButton) {
    // Escape has to close just the help: the window that asked for it must look as it did before.
    const auto expect_help = [&](std::string_view title, const std::function<void()>& ask) {
        const Picture before = driver.picture();
        ask();
        EXPECT_TRUE(driver.shows(title)) << title;
        driver.press(Key::escape);
        EXPECT_TRUE(driver.picture() == before) << title;
    };
    const auto on_key = [&](Key key, std::string_view title) { expect_help(title, [&] { driver.press(key); }); };
    const auto on_click = [&](Point at, int buttons, std::string_view title) {
        expect_help(title, [&] { driver.click(at, buttons); });
    };
    const auto on_buttons = [&](std::initializer_list<std::string> captions) {
        for (const auto& caption : captions) {
            // The blanks around a caption are part of the button's text and tell " UP " from the
            // end of "PgUP".
            expect_help("Кнопка \"" + caption + '"', [&] { driver.click_on(' ' + caption + ' ', right_button); });
        }
    };

    start_with_mouse();
    on_key(Key::f1, "Ключ к данным");
    // F1 and Ctrl+F1 give different texts, and so do the two mouse buttons on the F1 button. The
    // pairing differs between windows: a left click matches Ctrl+F1 on the key screen, a right
    // click does in the entry window.
    on_key(Key::ctrl_f1, "Ввод ключа");
    on_click(key_screen_f1, left_button, "Ввод ключа");
    on_click(key_screen_f1, right_button, "Ключ к данным");
    on_buttons({"Esc-Выход", "Enter-Ввод", "Alt+b-Выбор"});

    driver.press(Key::alt_b);
    on_key(Key::ctrl_f1, "Список ключей");
    on_click(list_f1, right_button, "Список ключей");
    on_buttons({"PgUP", "UP", "Down", "PgDn"});
    expect_help("Ключ в списке", [&] { driver.click_on("demo", right_button); });
    // Closes the list, so that the typing goes to the key screen again.
    driver.press(Key::escape);

    driver.type("anew");
    driver.press(Key::enter);
    on_click(question_f1, left_button, "Подтверждение ключа");
    on_buttons({"Да", "Нет"});

    driver.click_on(" Да ");
    on_click(entry_f1, left_button, "Четыре строки");
    on_click(entry_f1, right_button, "Правка строки");
    on_key(Key::ctrl_f1, "Правка строки");

    // The window is then closed on two screen files.
    driver.press(Key::f1);
    driver.picture().save("kodex-help");
    // The program is still running here; the fixture's destructor closes its window and then
    // expects that no .bin file is left.
    EXPECT_TRUE(file_exists("kodex.bin") && file_exists("kodexold.bin"));
}

TEST_F(Kodex, ChoosesFromTheListByKeys) {
    const std::pair<std::vector<std::pair<Key, int>>, std::string_view> cases[] = {
        {{{Key::up, 1}, {Key::page_up, 1}, {Key::down, 1}}, "project 01"},
        {{{Key::down, 11}, {Key::up, 10}}, "project 01"},
        {{{Key::page_down, 1}}, "project 09"},
        {{{Key::page_down, 3}}, "project 16"},
        {{{Key::down, 30}}, "project 25"},
        {{{Key::down, 30}, {Key::page_up, 1}}, "project 16"},
    };
    add_projects();
    driver.start("kodex");
    // The list opens on "demo", which stands before k01z to k25z, so Up and Page Up do nothing at
    // first. Page Down goes on by nine keys, to k09z, and three of them stop at k16z, the first
    // row of the last ten. Thirty times Down stops at k25z, and Page Up from there leads to k16z
    // again. Each round starts from "demo", although the round before chose another key.
    for (const auto& [keys, chosen] : cases) {
        driver.press(Key::alt_b);
        for (const auto& [key, times] : keys) driver.press(key, times);
        driver.picture().save("kodex-list");
        driver.press(Key::enter);
        EXPECT_TRUE(driver.shows(chosen)) << chosen;
    }
    // The last round chose k16z; the first Enter asks about it and the second accepts, as "Да" is
    // selected.
    driver.press(Key::enter, 2);
    EXPECT_EQ(read_file(filekodex), "k16z");
}

TEST_F(Kodex, ChoosesFromTheListByMouse) {
    add_projects();
    start_with_mouse();
    driver.click_on("Alt+b-Выбор");
    EXPECT_FALSE(driver.is_raised("PgUP"));
    driver.click_on("PgDn");
    driver.click_on(" UP ");
    // Page Down put k09z in the first row and UP moved the list back by one, so the ten rows run
    // from k08z to k17z.
    EXPECT_TRUE(driver.shows("k08z") && driver.shows("k17z"));
    EXPECT_TRUE(driver.is_raised("PgUP"));
    driver.picture().save("kodex-list-mouse");

    // A held button repeats only for a person.
    const Point down = driver.locate("Down").value().top_left();
    // `Ticker` reports no beats for a script, so the audience has to change before the button goes
    // down.
    driver.block().audience = Audience::person;
    driver.set_mouse({down, left_button});
    // The repeats come in real time, hence the polling until the end of the list is in view.
    EXPECT_TRUE(eventually([&] { return driver.shows("k25z"); }));
    driver.block().audience = Audience::script;
    driver.set_mouse({down, 0});
    // At the end of the list the button has nowhere to go.
    EXPECT_FALSE(driver.is_raised("Down"));

    driver.click_on("k20z");
    driver.click_on("Enter-Ввод");
    driver.click_on(" Да ");
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "k20z");
}

TEST_F(Kodex, ShowsTheKeyboardsSelectionWithTheMouseInUse) {
    add_projects();
    start_with_mouse();
    driver.press(Key::alt_b);
    expect_selection_moves(driver, Key::down, "demo", "k01z");
    driver.picture().save("kodex-list-mouse-keys");

    // The first Enter takes k01z from the list, the second asks about it.
    driver.press({Key::enter, Key::enter});
    EXPECT_TRUE(driver.shows(existing_question));
    expect_selection_moves(driver, Key::tab, " Да ", " Нет ");
    driver.picture().save("kodex-question-mouse-keys");
    // The selection was left on " Нет ", and Tab brings it round to " Да ".
    driver.press({Key::tab, Key::enter});
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "k01z");
}

}  // namespace
}  // namespace enginecalc::test
