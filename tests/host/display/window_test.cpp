// The programs in their real window, worked by the events that a keyboard and a mouse send.
#include "kit/workfile/projects.hpp"
#include "platform/code_page.hpp"
#include "tests/host/display/virtual_desktop.hpp"
#include "tests/support/eventually.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {
namespace {

// Keys by their place, whatever the layout makes of them.
constexpr std::string_view keys_k_m_s_1 = "45 58 39 10";
constexpr std::string_view alt_b = "Alt_L+56";

struct RealWindow : ::testing::Test {
    explicit RealWindow(const std::string& layout = "ru") : desktop(layout) {}

    void start(std::string_view name, const Arguments& arguments) {
        running.emplace(program(name), arguments);
        desktop.focus_window();
    }

    std::optional<int> final_exit_code() {
        return eventually([&] { return running->exit_code().has_value(); }) ? running->exit_code() : std::nullopt;
    }

    /// The reference for the window: what a program draws after these keys where no window is involved.
    static Picture drawn_by(std::string_view name, const Arguments& arguments, std::initializer_list<Key> keys) {
        ScreenDriver driver;
        driver.start(name, arguments);
        driver.press(keys);
        return driver.picture();
    }

    bool comes_to_be(const Picture& expected) const {
        return eventually([&] { return desktop.picture() == expected; });
    }

    Workspace workspace;
    VirtualDesktop desktop;
    std::optional<Child> running;
};

struct RealWindowInLayout : ::testing::WithParamInterface<std::string>, RealWindow {
    RealWindowInLayout() : RealWindow(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, RealWindowInLayout, ::testing::Values("us", "ru"),
                         [](const auto& test) { return test.param; });

TEST_P(RealWindowInLayout, CreatesAProjectAndChoosesAnother) {
    const Picture first_screen = drawn_by("kodex", {"2"}, {});
    start("kodex", {"2"});
    ASSERT_TRUE(comes_to_be(first_screen));
    desktop.click_on("Enter-Ввод", 3);
    ASSERT_TRUE(desktop.comes_to_show("Принимает набранный ключ"));
    desktop.press("Escape");
    ASSERT_TRUE(comes_to_be(first_screen));

    desktop.press(keys_k_m_s_1);
    desktop.press("Return");
    desktop.click_on(" Да ");
    ASSERT_TRUE(eventually([&] { return desktop.picture().at({120, 346}) == Colour::white; })) << "no entry buttons";
    desktop.press(keys_k_m_s_1);
    desktop.press("Return Return Return Return");
    ASSERT_EQ(final_exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "kms1");
    EXPECT_EQ(to_utf8(read_service_info(read_current_key())[0]), GetParam() == "ru" ? "льы1" : "kms1");

    start("kodex", {});
    ASSERT_TRUE(desktop.comes_to_show("kms1"));
    desktop.press(alt_b);
    ASSERT_TRUE(desktop.comes_to_show("Выберите Ваш ключ"));
    desktop.press("Return Return Return");
    ASSERT_EQ(final_exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "demo");
}

TEST_F(RealWindow, ClosingItEndsAProgramAndItsChild) {
    start("kodex", {});
    desktop.press("F1");
    ASSERT_TRUE(desktop.comes_to_show("Ключ к данным"));
    desktop.close_window();
    EXPECT_EQ(final_exit_code(), 2);
}

}  // namespace
}  // namespace enginecalc::test
