/*
 * Drives the whole program from its key screen to its exit code, and then checks the files it
 * leaves. A test types or accepts a key, answers the question about it, and for a new key goes
 * through four service lines. Exit code 0 goes with a chosen key written to `filekodex`, 1 with
 * leaving, and 2 with a failed creation.
 */
#include "kit/workfile/store.hpp"
#include "platform/code_page.hpp"
#include "platform/raster.hpp"
#include "tests/apps/kodex/kodex_fixture.hpp"

namespace enginecalc::test {
namespace {

using namespace std::string_literals;

TEST_F(Kodex, CreatesAProjectByKeys) {
    driver.start("kodex");
    driver.picture().save("kodex-key");
    // The minus is refused with the one beep; the other characters become "kms1", as Л and Ь lie
    // on the keys of k and m.
    driver.type("ЛЬ-S1");
    EXPECT_EQ(driver.block().beeps, 1U);
    driver.press(Key::enter);
    EXPECT_TRUE(driver.shows(new_question));
    EXPECT_FALSE(driver.is_raised("Да"));
    driver.picture().save("kodex-new");

    // The question about a new key opens on "Нет", so Tab has to come before Enter.
    driver.press({Key::tab, Key::enter, Key::up});
    driver.type("изель");
    driver.press({Key::down, Key::enter});
    driver.type(std::string(70, 'W'));
    // Back on the first line the cursor stands at its start, where insert mode puts the missing
    // first letter before "изель".
    driver.press({Key::up, Key::up, Key::insert});
    driver.type("Д");
    driver.picture().save("kodex-entry");
    // Down stops at the fourth line and creates nothing; Enter on that line does.
    driver.press(Key::down, 4);
    EXPECT_FALSE(file_exists("workfile/kms1file.dat"));
    driver.press(Key::enter);

    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "kms1");
    // Four lines, a zero byte after each: the second and fourth are empty, and the 70 typed
    // letters were cut to 59. The `s` suffix keeps the zeros, at which a plain literal would end.
    const std::string service_lines = std::string("Дизель"_cp) + "\0\0"s + std::string(59, 'W') + "\0\0"s;
    const std::string mouse_unused = "\0\0"s;
    EXPECT_EQ(read_file("workfile/kms1file.dat"), service_lines + mouse_unused);
}

TEST_F(Kodex, CreatesTheFirstProjectByMouse) {
    // Without projects there is nothing to list, so neither Alt+B nor its button may open the
    // list.
    for (const std::string& name : list_directory("workfile")) remove_file("workfile/" + name);
    start_with_mouse();
    EXPECT_TRUE(driver.shows("vemo"));
    EXPECT_FALSE(driver.is_raised("Alt+b-Выбор"));
    driver.press(Key::alt_b);
    driver.click_on("Alt+b-Выбор");
    EXPECT_FALSE(driver.shows(list_heading));

    driver.click_on("Enter-Ввод");
    driver.click_on(" Да ");
    driver.press(Key::enter, 4);
    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "vemo");
    EXPECT_EQ(Store(StoreVariant::b).read<std::int16_t>(mouse_setting), mouse_in_use);
}

TEST_F(Kodex, AcceptsAnExistingKeyAndTouchesNothingElse) {
    add_projects();
    const auto values = read_file("workfile/k07zfile.dat");
    driver.start("kodex");
    driver.type("k07z");
    driver.press(Key::enter);
    EXPECT_TRUE(driver.shows(existing_question));
    EXPECT_TRUE(driver.shows("project 07"));
    driver.picture().save("kodex-existing");
    // Right and Left cancel out. The question about an existing key opens on "Да", unlike the one
    // about a new key.
    driver.press({Key::right, Key::left, Key::enter});

    EXPECT_EQ(driver.exit_code(), 0);
    EXPECT_EQ(read_file(filekodex), "k07z");
    EXPECT_EQ(read_file("workfile/k07zfile.dat"), values);
}

TEST_F(Kodex, CreatesAnewAProjectWhoseCreationWasCutShort) {
    // The four service lines are there, "cut" and three empty ones, but not the two bytes of the
    // mouse setting that end a finished file. The explicit length of 7 keeps the zeros.
    replace_file("workfile/halffile.dat", std::string("cut\0\0\0\0", 7));
    driver.start("kodex");
    driver.type("half");
    driver.press(Key::enter);
    EXPECT_TRUE(driver.shows(new_question));
}

TEST_F(Kodex, RefusesAKeyWithBlanks) {
    driver.start("kodex");
    // Del moves the rest of the key up and leaves a blank at its end.
    driver.press({Key::del, Key::enter});
    EXPECT_EQ(driver.block().beeps, 1U);
    EXPECT_FALSE(driver.shows(new_question));
}

TEST_F(Kodex, ReportsAFailedCreationAndLeavesTheWorkspaceAsItWas) {
    // Without a .dat file "half" still counts as new, and its creation then meets this file.
    // "anew" gets further and fails for want of `filestartconf`.
    replace_file("workfile/halffile.cfg", "precious");
    remove_file(filestartconf);
    const auto files = list_directory("workfile");
    for (const auto& [key, message] : {std::pair{"half", "уже существует"}, {"anew", "Нарушена конфигурация"}}) {
        driver.start("kodex");
        driver.type(key);
        driver.press({Key::enter, Key::left});
        // One Enter for "Да" and four for the service lines.
        driver.press(Key::enter, 5);
        EXPECT_TRUE(driver.shows(message));
        driver.press(Key::space);
        EXPECT_EQ(driver.exit_code(), 2);
    }
    EXPECT_EQ(list_directory("workfile"), files);
    EXPECT_EQ(read_file("workfile/halffile.cfg"), "precious");
    EXPECT_EQ(read_file(filekodex), "demo");
}

TEST_F(Kodex, TakesItsMannerFromTheArguments) {
    const struct {
        Arguments arguments;
        bool keeps_screen;
        bool uses_mouse;
    } cases[] = {{{}, false, false}, {{"1"}, true, false}, {{"2"}, true, true}, {{"2", "2"}, false, false}};
    for (const auto& [arguments, keeps_screen, uses_mouse] : cases) {
        // A marker that survives if the program keeps the screen it finds.
        Raster(driver.block()).set_pixel({0, 0}, Colour::green);
        driver.start("kodex", arguments);
        EXPECT_EQ(driver.picture().at({0, 0}) == Colour::green, keeps_screen);
        EXPECT_EQ(driver.block().palette, default_palette);
        // With the mouse in use, a click outside the window leaves the program; otherwise it does
        // nothing and Escape is needed. Both ways end with 1.
        driver.click({1, 1});
        EXPECT_EQ(driver.exit_code().has_value(), uses_mouse);
        if (!uses_mouse) driver.press(Key::escape);
        EXPECT_EQ(driver.exit_code(), 1);
    }
}

}  // namespace
}  // namespace enginecalc::test
