// The programs in their real window, worked by the events that a keyboard and a mouse send.
#include "kit/workfile/projects.hpp"
#include "platform/format.hpp"
#include "tests/host/display/virtual_desktop.hpp"
#include "tests/support/eventually.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {
namespace {

// Keys by their place, whatever the layout makes of them.
constexpr std::string_view keys_k_m_s_1 = "45 58 39 10";
// Alt goes by its key name but the letter by its place, so the chord also works under the Russian
// layout, where that key gives no Latin letter.
constexpr std::string_view alt_b = "Alt_L+56";
constexpr std::string_view alt_x = "Alt_L+53";

// One key in two notations: `name` goes to the desktop that holds the window, `key` to
// ScreenDriver. Both must mean the same key, or the reference pictures part from what the window
// shows.
struct Keystroke {
    std::string_view name;
    Key key;
};

// Members are destroyed in reverse order: the handle on the child first, then the log, the
// display, and the workspace last. `running` is given the address of `log`, so `log` has to be
// declared before it.
struct RealWindow : ::testing::Test {
    explicit RealWindow(const std::string& layout = "ru") : desktop(layout) {}

    /// What the program and its window print goes to `output()`.
    void start(std::string_view name, const Arguments& arguments) {
        log.emplace(File::open(log_name, File::Mode::overwrite).value());
        // The log must be open by now, since the redirection points into it. `emplace` destroys
        // the Child of an earlier start before it makes the next, so one test can start several
        // programs in turn.
        running.emplace(program(name), arguments, Redirection{.output = &*log});
        desktop.focus_window();
    }

    std::string output() const { return read_file(log_name).value_or(""); }

    // A program still running when the wait is over gives nullopt, which equals no number, so the
    // expectation fails instead of the test hanging.
    std::optional<int> final_exit_code() {
        return eventually([&] { return running->exit_code().has_value(); }) ? running->exit_code() : std::nullopt;
    }

    /// The reference for the window: what a program shows without one, at its start and after each key.
    static std::vector<Picture> drawn_by(std::string_view name, const Arguments& arguments,
                                         const std::vector<Keystroke>& keys) {
        // The result holds one picture more than there are keys: [0] is the screen at the start,
        // [i + 1] the one after keys[i]. The program runs in the test's own workspace, so keys
        // that changed its files would also change what the window starts from.
        ScreenDriver driver;
        driver.start(name, arguments);
        std::vector pictures{driver.picture()};
        for (const Keystroke& stroke : keys) {
            driver.press(stroke.key);
            pictures.push_back(driver.picture());
        }
        return pictures;
    }

    bool comes_to_be(const Picture& expected) const {
        return eventually([&] { return desktop.picture() == expected; });
    }

    static constexpr const char* log_name = "../program-output";
    Workspace workspace;
    VirtualDesktop desktop;
    std::optional<File> log;
    std::optional<Child> running;
};

struct RealWindowInLayout : ::testing::WithParamInterface<std::string>, RealWindow {
    RealWindowInLayout() : RealWindow(GetParam()) {}
};

// The lambda names the two runs after their layout, "us" and "ru", instead of by number.
INSTANTIATE_TEST_SUITE_P(, RealWindowInLayout, ::testing::Values("us", "ru"),
                         [](const auto& test) { return test.param; });

TEST_P(RealWindowInLayout, CreatesAProjectAndChoosesAnother) {
    const Picture first_screen = drawn_by("kodex", {"2"}, {}).front();
    start("kodex", {"2"});
    ASSERT_TRUE(comes_to_be(first_screen));
    desktop.click_on("Enter-Ввод", 3);
    ASSERT_TRUE(desktop.comes_to_show("Принимает набранный ключ"));
    desktop.press("Escape");
    ASSERT_TRUE(comes_to_be(first_screen));

    desktop.press(keys_k_m_s_1);
    desktop.press("Return");
    desktop.click_on(" Да ");
    // One pixel turning white is the sign that the entry has opened; the keys that follow are
    // meant for it and not for the screen before.
    ASSERT_TRUE(eventually([&] { return desktop.picture().at({120, 346}) == Colour::white; })) << "no entry buttons";
    desktop.press(keys_k_m_s_1);
    desktop.press("Return Return Return Return");
    ASSERT_EQ(final_exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "kms1");
    // The same four keys give the project key by their place, "kms1" in both layouts, but the
    // description by the layout: "льы1" under "ru".
    EXPECT_EQ(to_utf8(read_service_info(read_current_key())[0]), GetParam() == "ru" ? "льы1" : "kms1");

    start("kodex", {});
    ASSERT_TRUE(desktop.comes_to_show("kms1"));
    desktop.press(alt_b);
    ASSERT_TRUE(desktop.comes_to_show("Выберите Ваш ключ"));
    desktop.press("Return Return Return");
    ASSERT_EQ(final_exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "demo");
}

TEST_F(RealWindow, ViewsATableMarksABlockAndCallsHelp) {
    std::string table("┌────────┐\r\n│ header │\r\n├────────┤\r\n"_cp);
    for (int row = 0; row < 50; ++row) table += format("│ row %02d │\r\n", row);
    replace_file("result/demoAB.res", table.append("└────────┘\r\n"_cp));

    // The viewer drops keys typed ahead, so each one waits for the picture of the one before.
    const std::vector<Keystroke> keys{
        {"Return", Key::enter},  {"ctrl+Next", Key::ctrl_page_down},
        {"Prior", Key::page_up}, {"F3", Key::f3},
        {"Return", Key::enter},  {"Down", Key::down},
        {"F3", Key::f3},         {"F1", Key::f1},
        {"Escape", Key::escape}, {"Escape", Key::escape},
    };
    const Arguments arguments{"1", "menu/AB.cfg"};
    const std::vector<Picture> expected = drawn_by("resview", arguments, keys);
    // Index 2 is the picture after the second key, Ctrl+PgDn. These two checks prove that the
    // reference itself reached the table's end and came back to its first screen; otherwise the
    // window could match a reference that shows nothing of the kind.
    ASSERT_TRUE(expected[2].locate("row 49"));
    ASSERT_TRUE(expected.back() == expected.front());

    start("resview", arguments);
    ASSERT_TRUE(comes_to_be(expected.front()));
    for (std::size_t step = 0; step < keys.size(); ++step) {
        desktop.press(keys[step].name);
        ASSERT_TRUE(comes_to_be(expected[step + 1])) << "after key " << step << ", " << keys[step].name;
    }
    desktop.press(alt_x);
    EXPECT_EQ(final_exit_code(), 0);
}

// Under the fixture's default "ru" the key of "k" would type a Cyrillic letter, while the
// reference is drawn with the Latin one.
struct RealWindowInUsLayout : RealWindow {
    RealWindowInUsLayout() : RealWindow("us") {}
};

TEST_F(RealWindowInUsLayout, BeepsWithoutAWordFromTheSoundLibrary) {
    // "/" is refused with a beep, which the window gives before it shows the "k" typed after it.
    const std::vector<Keystroke> keys{{"slash", character_key('/')}, {"k", character_key('k')}};
    const std::vector<Picture> expected = drawn_by("kodex", {}, keys);
    // A child takes its environment at launch, so this has to come after the fixture has built the
    // desktop and before start().
    unsetenv("SDL_AUDIODRIVER");  // which the desktop sets to keep the other tests quiet
    start("kodex", {});
    ASSERT_TRUE(comes_to_be(expected.front()));
    desktop.press("slash k");
    ASSERT_TRUE(comes_to_be(expected.back()));
    desktop.press("Escape");
    EXPECT_EQ(final_exit_code(), 1);
    EXPECT_EQ(output(), "");
}

TEST_F(RealWindow, ClosingItEndsAProgramAndItsChild) {
    start("kodex", {});
    desktop.press("F1");
    ASSERT_TRUE(desktop.comes_to_show("Ключ к данным"));
    // Escape on the first screen ends kodex with 1, as the test above shows, so the 2 tells that
    // the closed window ended it.
    desktop.close_window();
    EXPECT_EQ(final_exit_code(), 2);
}

TEST_F(RealWindow, ASignalEndsAProgramWithItsNumberAndClosesTheWindow) {
    const struct {
        std::string_view program;
        Arguments arguments;
        std::string_view shows;
        int signal;
    } cases[] = {
        {"enginecalc", {}, "Исходные данные", SIGTERM},
        {"resview", {"1", "menu/results.cfg"}, "Просмотр результатов расчета", SIGINT},
        {"kodex", {}, "demo", SIGHUP},
    };
    for (const auto& [program, arguments, shows, signal] : cases) {
        start(program, arguments);
        ASSERT_TRUE(desktop.comes_to_show(shows)) << program;
        running->signal(signal);
        // The shell's convention for a death by signal: SIGTERM, 15, gives 143, SIGINT 130 and
        // SIGHUP 129.
        EXPECT_EQ(final_exit_code(), 128 + signal) << program;
        EXPECT_EQ(output(), "") << program;
    }
}

TEST_F(RealWindow, ALostDisplayEndsTheProgramWithTheSuitesMessage) {
    start("enginecalc", {});
    ASSERT_TRUE(desktop.comes_to_show("Исходные данные"));
    desktop.end_server();
    EXPECT_EQ(final_exit_code(), 1);
    // An exact comparison, so a further line from a library beneath the program would fail it as
    // well.
    EXPECT_EQ(output(), "Связь с дисплеем потеряна: окно закрылось\n");
}

}  // namespace
}  // namespace enginecalc::test
