/*
 * Works the enginecalc desktop through ScreenDriver: clicks on captions, presses keys, and checks
 * the screen, the project's values and the files on disk. The Desktop fixture starts the program
 * in a fresh workspace. The later tests start it themselves, because they need a damaged project
 * before the start or a new process for every signal. Several tests also change the workspace from
 * outside while the desktop runs, and expect it to take the change up.
 */
#include <csignal>
#include <filesystem>
#include <set>

#include "host/shell/input_groups.hpp"
#include "kit/workfile/patterns.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "tests/support/eventually.hpp"
#include "tests/support/processes.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::shell {
namespace {

using namespace test;
using ::testing::Not;

// Adds the identifiers of these groups and, by recursion, of their parts. The set merges repeats,
// so an input that stands in two groups is not noticed.
void collect(const std::vector<InputGroup>& groups, std::set<std::string>& ids) {
    for (const InputGroup& group : groups) {
        for (Identifier id : expand_patterns(group.patterns)) ids.insert(id.utf8());
        collect(group.parts, ids);
    }
}

TEST(InputGroups, HoldEveryInputAndNothingElse) {
    std::set<std::string> inputs;
    for (const Assignment& input : read_input_file(SOURCE_DIR "/data/engines/diesel-i4.txt")) {
        inputs.insert(input.id.utf8());
    }
    std::set<std::string> in_tables;
    collect(input_groups(), in_tables);
    // Equality works both ways: an input without a table fails, and so does a table row that is no
    // input of the sample engine.
    EXPECT_THAT(in_tables, ::testing::ContainerEq(inputs));
}

// The workspace is declared before the driver, so it exists when the constructor starts the
// program and outlives the driver.
class Desktop : public ::testing::Test {
protected:
    Desktop() { driver.start("enginecalc"); }

    void choose(std::initializer_list<const char*> captions) {
        for (const char* caption : captions) driver.click_on(caption);
    }

    void open_first_table() { choose({"Исходные данные", "Рабочий процесс", "Техническое задание"}); }

    Workspace workspace;
    ScreenDriver driver;
};

TEST_F(Desktop, EditsAValueInPlaceAndRefusesWhatIsNotANumber) {
    open_first_table();
    driver.click_on("Диаметр цилиндра");
    // The refusal leaves "12x" in the field: Backspace takes off the "x", and "0,5" makes it
    // "120,5", stored as 120.5.
    driver.type("12x");
    driver.press(Key::enter);
    driver.picture().save("shell-refusal");
    EXPECT_TRUE(driver.shows("Это не число"));
    EXPECT_EQ(workspace.get("AB0016"), 110);

    driver.press(Key::backspace);
    driver.type("0,5");
    driver.press(Key::enter);
    EXPECT_EQ(workspace.get("AB0016"), 120.5);
    EXPECT_TRUE(driver.shows("120.5"));

    driver.type("7");
    // Escape drops the "7" that was typed, and Down moves on to the next row without storing it.
    driver.press({Key::escape, Key::down});
    EXPECT_EQ(workspace.get("AB0016"), 120.5);
    EXPECT_TRUE(driver.shows("AB0017"));
}

TEST_F(Desktop, CalculatesByKeysAndShowsTheHeadlineFigures) {
    driver.press({Key::down, Key::down, Key::enter});
    // Taken just before the calculation, so that the last check can tell whether the key brought
    // back this very screen.
    const Picture menu = driver.picture();
    driver.press(Key::enter);
    driver.picture().save("shell-calculated");
    EXPECT_TRUE(driver.shows("58.9 кВт"));
    driver.press(Key::space);
    EXPECT_TRUE(driver.picture() == menu);
}

TEST_F(Desktop, AFailedCalculationsMessageStaysUntilAKey) {
    // A zero that the thermal calculation refuses; the message names the identifier and its value.
    workspace.set("BA0195", 0);
    choose({"Расчет", "Рабочий процесс и клапаны", "Тепловой расчет"});
    driver.picture().save("shell-menu");
    choose({"Режим 2"});
    driver.picture().save("shell-failure");
    EXPECT_TRUE(driver.shows("BA0195 = 0"));
    driver.press(Key::space);
    EXPECT_FALSE(driver.shows("BA0195 = 0"));
}

TEST_F(Desktop, ShowsTheKeyThatKodexChose) {
    workspace.run("enginecalc", {"new", "next"});
    // `new` has made "next" the current project, so demo has to be chosen again before kodex can
    // change it.
    workspace.run("enginecalc", {"use", "demo"});
    EXPECT_TRUE(driver.shows("Проект: demo"));
    driver.press(Key::enter);
    driver.type("next");
    driver.press({Key::enter, Key::enter});
    EXPECT_TRUE(driver.shows("Проект: next"));
}

TEST_F(Desktop, GetsItsScreenBackFromEveryProgramThatItStarts) {
    const Picture before = driver.picture();
    driver.press(Key::f1);
    EXPECT_TRUE(driver.shows("Порядок работы"));
    driver.press(Key::escape);

    choose({"Результаты"});
    EXPECT_TRUE(driver.shows("Просмотр результатов расчета"));
    driver.press(Key::escape);

    choose({"Диаграммы"});
    EXPECT_TRUE(driver.shows("Диспетчер диаграмм"));
    driver.press(Key::enter);
    driver.press({Key::alt_x, Key::enter, Key::down});
    // Every program called above drew over this screen, so the whole picture is compared and not
    // just a caption.
    EXPECT_TRUE(driver.picture() == before);
}

TEST_F(Desktop, PrintsTheChangedAndMarkedRows) {
    open_first_table();
    // The right button marks the row without changing it. The page must then hold this row with
    // its old value, 16, and the changed one with 125, but not the number of cylinders, which was
    // neither marked nor changed.
    driver.click_on("Степень сжатия", right_button);
    driver.click_on("Диаметр цилиндра");
    driver.type("125");
    driver.press(Key::enter);
    driver.picture().save("shell-inputs");
    driver.press(Key::f6);
    driver.click_on("Печать введенного");
    driver.picture().save("shell-print");

    const std::string page = to_utf8(read_required_file("print/demoprn.prn"));
    EXPECT_THAT(page, ::testing::ContainsRegex("Степень сжатия \\[-\\] +16 .*Диаметр цилиндра \\[мм\\] +125 "));
    EXPECT_THAT(page, Not(HasSubstr("Число цилиндров")));
}

TEST_F(Desktop, ClosingTheWindowLeavesNoScreenFile) {
    // With no expanded memory pages the saved screen goes to a file on disk.
    driver.block().expanded_pages = 0;
    open_first_table();
    // Without this check the last one would also pass if no screen file had ever been made.
    ASSERT_THAT(list_directory("."), ::testing::Contains("shelltop.bin"));
    driver.close_window();
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_THAT(list_directory("."), ::testing::Each(Not(::testing::EndsWith(".bin"))));
}

// SIGKILL leaves the window no moment of its own: the viewer sees its parent go.
TEST(DesktopWithAViewer, EndsWithTheSignalsNumberAndTheViewerWithIt) {
    for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
        const Workspace workspace;
        ScreenDriver driver;
        driver.start("enginecalc");
        driver.click_on("Результаты");
        ASSERT_TRUE(driver.shows("Просмотр результатов расчета"));
        // The process numbers are taken before the signal: once the shell is gone, the viewer can
        // no longer be found as its child.
        const std::vector<pid_t> shell = children_of(getpid());
        ASSERT_EQ(shell.size(), 1U);
        const std::vector<pid_t> viewer = children_of(shell[0]);
        ASSERT_EQ(viewer.size(), 1U);
        driver.signal(signal);
        EXPECT_TRUE(eventually([&] { return driver.exit_code().has_value(); }));
        // SIGTERM gives 143, SIGHUP 129 and SIGKILL 137.
        EXPECT_EQ(driver.exit_code(), 128 + signal);
        EXPECT_TRUE(eventually([&] { return has_ended(viewer[0]); })) << "the viewer outlives the window, " << signal;
    }
}

TEST(DesktopOfAGoneProject, SaysWhyAndOpensTheProjectManager) {
    const Workspace workspace;
    // The first round chooses a project in kodex, the second leaves it with Escape. Both begin by
    // making "gone" anew, which works again because its two files were removed.
    for (const bool chosen : {true, false}) {
        workspace.run("enginecalc", {"new", "gone"});
        remove_file("workfile/gonefile.dat");
        remove_file("workfile/gonefile.cfg");
        ScreenDriver driver;
        driver.start("enginecalc");
        if (chosen) driver.picture().save("shell-gone-project");
        EXPECT_TRUE(driver.shows("Нет проекта gone: нет файла workfile/gonefile.dat"));
        EXPECT_TRUE(driver.shows("Нажмите любую клавишу, чтобы выбрать проект"));
        driver.press(Key::space);
        EXPECT_TRUE(driver.shows("Введите Ваш ключ к данным"));
        if (chosen) {
            driver.picture().save("shell-gone-kodex");
            driver.type("demo");
            driver.press({Key::enter, Key::enter});
            EXPECT_TRUE(driver.shows("Проект: demo"));
            EXPECT_EQ(read_file("workfile/workmoni.dat"), "demo");
            driver.close_window();
            EXPECT_EQ(driver.exit_code(), 0);
        } else {
            driver.press(Key::escape);
            // With no project chosen the desktop cannot open: it ends with 2 and repeats the
            // reason on its output, where it can still be read after the window has closed.
            EXPECT_EQ(driver.exit_code(), 2);
            EXPECT_THAT(driver.output(), HasSubstr("Нет проекта gone"));
        }
    }
}

TEST(DesktopOfAGoneProject, AKeyFileThatIsALinkStillOpensTheProjectManager) {
    const Workspace workspace;
    replace_file("outside", "demo");
    remove_file("workfile/workmoni.dat");
    // The link leads from workfile/ to the file "outside" in the workspace, which holds a valid
    // key, so the link alone is what the program refuses.
    std::filesystem::create_symlink("../outside", "workfile/workmoni.dat");
    ScreenDriver driver;
    driver.start("enginecalc");
    EXPECT_TRUE(driver.shows("Выбрать другой проект: enginecalc use КЛЮЧ; создать новый: enginecalc new КЛЮЧ"));
    driver.press(Key::space);
    ASSERT_TRUE(driver.shows("Введите Ваш ключ к данным")) << driver.output();
    driver.type("demo");
    driver.press({Key::enter, Key::enter});
    EXPECT_TRUE(driver.shows("Проект: demo"));
    // Choosing a project puts a plain file in the link's place.
    EXPECT_FALSE(std::filesystem::is_symlink("workfile/workmoni.dat"));
    EXPECT_EQ(read_file("outside"), "demo");
    driver.close_window();
    EXPECT_EQ(driver.exit_code(), 0);
}

}  // namespace
}  // namespace enginecalc::shell
