/*
 * Runs the help program on a small text of two topics and reads its screen, then checks that the
 * workspace's own help texts fit the window. The fixture writes the text and has helpindex build
 * the index from it, and `open` starts help on both files. The last test starts no program: it
 * looks up the topics with help::find_topic.
 */
#include "host/help/topic.hpp"
#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "platform/raster.hpp"
#include "platform/text.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {
namespace {

struct Help : ::testing::Test {
    Help() {
        std::string text = format("&Первая тема\r\nкоротко\r\n\r\n&Вторая тема\r\n");
        // Forty lines are more than the window holds, so there is something to scroll. Each is 8 +
        // 62 = 70 columns wide with "край" at its right end; `_cp` matters because %62s pads by
        // bytes.
        for (int line = 1; line <= 40; ++line) text += format("пункт %02d%62s\r\n", line, "край"_cp);
        replace_file("help/sample.txt", text);
        workspace.run("helpindex", {"help/sample"});
    }

    void open(const std::string& topic) { driver.start("help", {topic, "help\\sample.cmd", "help\\sample.txt"}); }

    Workspace workspace;
    ScreenDriver driver;
};

TEST_F(Help, ShowsOneTopicInEveryVideoModeUntilEsc) {
    for (VideoMode mode : {ega_mode, vga_mode, vesa_800_mode, vesa_1024_mode}) {
        Raster(driver.block()).set_mode(mode);
        open("2");
        for (const char* text : {"Вторая тема", "пункт 01", "пункт 18", "край", "PgDn"}) {
            EXPECT_TRUE(driver.shows(text)) << text << " at " << mode.height;
        }
        driver.picture().save("help-" + std::to_string(mode.height));
        driver.press(Key::escape);
        EXPECT_EQ(driver.exit_code(), 0);
    }
}

TEST_F(Help, ScrollsByKeysAndClicksAndStopsAtBothEnds) {
    open("2");
    // Each step starts where the last one ended. A page moves by 17 lines, so 2 becomes 19; the
    // next would give 36, but the last possible first line is 40 - 18 + 1 = 23. Page up from there
    // gives 6.
    const std::pair<Key, std::string_view> steps[] = {
        {Key::up, "1-18"},      {Key::down, "2-19"}, {Key::page_down, "19-36"}, {Key::page_down, "23-40"},
        {Key::page_up, "6-23"}, {Key::home, "1-18"}, {Key::end, "23-40"},
    };
    for (const auto& [key, lines] : steps) {
        driver.press(key);
        EXPECT_TRUE(driver.shows("Строки " + std::string(lines))) << lines;
    }
    EXPECT_TRUE(driver.shows("пункт 40"));

    driver.click_on("  Up  ");
    EXPECT_TRUE(driver.shows("пункт 22"));
    driver.click_on("Esc - Выход");
    EXPECT_EQ(driver.exit_code(), 0);
}

TEST_F(Help, SaysSoWhenTheIndexDoesNotLeadToATopic) {
    // The index still describes the two topics of the fixture's text, so topic 2 is in the index
    // but no longer in the text.
    replace_file("help/sample.txt", "&A text that is newer than its index");
    for (const char* topic : {"0", "2", "3", "x"}) {
        open(topic);
        EXPECT_TRUE(driver.shows("Нет справки по теме")) << topic;
        driver.press(Key::space);
        EXPECT_EQ(driver.exit_code(), 2);
    }
}

TEST(HelpTexts, FitTheWindow) {
    const Workspace workspace;
    for (const std::string& name : list_directory("help")) {
        if (!name.ends_with(".txt")) continue;
        const std::string text = read_file("help/" + name).value();
        const std::string index = read_file("help/" + name.substr(0, name.size() - 3) + "cmd").value();
        for (int number = 1; number <= std::ranges::count(text, '&'); ++number) {
            const help::Topic topic = help::find_topic(index, text, number).value();
            // Titles and lines are in the code page, one byte a character, so size() counts
            // columns.
            EXPECT_LE(topic.title.size(), help::title_columns) << name << ", topic " << number;
            for (const std::string& line : topic.lines) EXPECT_LE(line.size(), help::text_columns) << to_utf8(line);
        }
    }
}

}  // namespace
}  // namespace enginecalc::test
