/*
 * Drives the menu of the result printer by mouse and keys and checks settings, help, selection and
 * the dialog that asks about a page. The tests print the small result table that the fixture
 * writes beforehand. Many steps compare whole pictures, so the selection and the mouse have to be
 * the same in both. What was output is judged by the list files and what was kept by the buffer.
 */
#include "kit/workfile/projects.hpp"
#include "platform/directories.hpp"
#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

struct PrintMenu : PrintFixture {
    // The program is given the name with four asterisks, which stand for "demo" in this workspace,
    // so it opens this file.
    PrintMenu() { replace_file("result/demotest.res", numbered_table(5)); }

    /// The help that is on the screen must have this title; it is then left.
    void expect_help(std::string_view title) {
        EXPECT_TRUE(screen.shows(title)) << title;
        screen.press(Key::escape);
    }
};

TEST_F(PrintMenu, EverySettingIsChosenByMouseAndShown) {
    // The value is what the settings file must hold after the click, and the last text is the line
    // that the overview of settings must then show.
    const struct {
        std::string_view panel, item;
        Identifier id;
        int value;
        std::string_view shown;
    } choices[] = {
        {"Тип шрифта", "Четырехпроходный", font_setting, 2, "Тип шрифта        :  Четырехпроходный"},
        {"Наличие рамки", "Без рамки", frame_setting, 0, "Наличие рамки     :  Нет"},
        {"Нумерация страниц", "Без номеров", numbering_setting, 0, "Нумерация страниц :  Нет"},
        {"Тип бумаги", "Листы", paper_setting, 1, "Тип бумаги        :  Листы"},
        {"Устройство вывода", "Сетевой принтер на lpt1:", port_setting, 3, ":  Сетевой принтер на lpt1:"},
    };
    start_resprint();
    // A click selects the item that it runs.
    screen.click_on("Просмотр установок");
    // The overview is opened and left once before the picture is taken, so that its item is
    // selected, as it is at the end of each round below.
    screen.click_on("Esc -  Выход");
    const Picture root = screen.picture();
    for (const auto& choice : choices) {
        for (const std::string_view caption : {{"Установки принтера"}, choice.panel, choice.item})
            screen.click_on(caption);
        // The setting is read while the program is still running, so the choice has to be stored
        // at once.
        EXPECT_EQ(read_setting(choice.id), choice.value);
        screen.picture().save("print-choice-" + std::to_string(choice.value));
        // The click in the corner leaves the panels, and the root menu can be clicked again.
        screen.click({630, 470});

        screen.click_on("Просмотр установок");
        EXPECT_TRUE(screen.shows(choice.shown)) << choice.shown;
        screen.picture().save("print-settings");
        screen.click_on("Esc -  Выход");
        EXPECT_TRUE(screen.picture() == root);
    }
}

TEST_F(PrintMenu, TheSettingsPanelHasItsHelpAndPassesOverUnknownValues) {
    // 7 belongs to no known output device, and the panel is expected to show blanks in its place.
    write_setting(port_setting, 7);
    start_resprint();
    // Up from the first item goes round to the overview of settings.
    screen.press({Key::up, Key::enter});
    EXPECT_TRUE(screen.shows("Устройство вывода :      "));
    // Ctrl-F1 explains the open window, a right click explains the caption under the mouse, and F1
    // in the menu explains the selected item.
    screen.press(Key::ctrl_f1);
    expect_help("Окно показывает установки");
    screen.click_on("Esc -  Выход", right_button);
    expect_help("Выход из окна параметров");
    screen.press(Key::f10);
    EXPECT_FALSE(screen.shows("Устройство вывода"));
    screen.press(Key::f1);
    expect_help("Первый пункт меню печатает");
    screen.click_on("Alt/x", right_button);
    expect_help("Выход из программы печати");
}

TEST_F(PrintMenu, AFailureStaysOnTheCallersScreenUntilAKey) {
    start_resprint("print\\none.cfg");
    EXPECT_TRUE(screen.shows("none.cfg"));
    // No exit code yet means that the program is waiting with the message on the screen. The key
    // lets it end with code 2.
    EXPECT_EQ(screen.exit_code(), std::nullopt);
    screen.press(Key::space);
    EXPECT_EQ(screen.exit_code(), 2);
}

TEST_F(PrintMenu, TheBufferDialogWorksByKeysAlone) {
    // This has to be written before the start for the program to run without a mouse.
    write_setting(mouse_setting, 0);
    start_resprint();
    const Picture root = screen.picture();
    screen.press(Key::enter);
    const Picture yes_selected = screen.picture();
    yes_selected.save("print-dialog");
    screen.press({Key::tab, Key::ctrl_f1});
    expect_help("пока НЕ выводится");
    EXPECT_FALSE(screen.picture() == yes_selected);
    // Left returns to " Да ". F10 must change nothing in this dialog: the help that F1 opens next
    // belongs to it, and the picture is the same as at the beginning.
    screen.press({Key::left, Key::f10, Key::f1});
    expect_help("ВНИМАНИЕ");
    EXPECT_TRUE(screen.picture() == yes_selected);

    // Enter sends the page and Space removes the closing message, which brings back the untouched
    // menu.
    screen.press({Key::enter, Key::space});
    EXPECT_TRUE(screen.picture() == root);
    EXPECT_EQ(pages().size(), 1U);
}

TEST_F(PrintMenu, TheKeyboardsSelectionShowsWithTheMouseInUse) {
    write_setting(mouse_setting, mouse_in_use);
    start_resprint();
    expect_selection_moves(screen, Key::down, "Печать таблицы", "Печать до двойной черты");
    screen.picture().save("print-menu-mouse");

    // Up returns to the first item, so Enter prints the table and raises the question.
    screen.press({Key::up, Key::enter});
    // " Нет " stands in the question too, so only " Да " can be found by its caption.
    EXPECT_TRUE(screen.is_raised(" Да "));
    screen.press(Key::tab);
    EXPECT_FALSE(screen.is_raised(" Да "));
    screen.picture().save("print-dialog-mouse");
    // Enter now answers " Нет ": no list file appears, and the page stays in the buffer.
    screen.press(Key::enter);
    EXPECT_TRUE(pages().empty());
    EXPECT_THAT(buffer(), ::testing::Not(::testing::IsEmpty()));
}

TEST_F(PrintMenu, TheBufferDialogWorksByMouseAndLeavesNoScreenFile) {
    // Without expanded memory the program must still leave no file behind. The listing is taken
    // before the start and compared after the exit.
    screen.block().expanded_pages = 0;
    const Lines files = list_directory(".");
    start_resprint();
    screen.click_on("Печать таблицы");
    // The right click asks for help on the answer without giving it, so the dialog is still open
    // afterwards.
    screen.click_on(" Да ", right_button);
    expect_help("Страница ВЫВОДИТСЯ");
    screen.click_on("Alt/x", right_button);
    expect_help("во время печати");
    // The click in the corner counts as Esc, which keeps the page.
    screen.click({630, 470});
    EXPECT_FALSE(screen.shows("Вывод информации завершен")) << "Esc kept the page, so nothing was output";
    EXPECT_TRUE(pages().empty());

    screen.press({Key::space, Key::enter});
    screen.click({400, 214});  // " Нет ": the table goes on on the same page,
    screen.click({400, 214});  // and that page stays in the buffer
    EXPECT_TRUE(pages().empty());
    // The earlier runs kept their page, so the list directory is still empty here. It gets its
    // single file when " Да " is clicked.
    screen.press({Key::space, Key::enter});
    screen.click_on(" Да ");
    EXPECT_EQ(pages().size(), 1U);
    screen.click_on("Alt/x");
    EXPECT_EQ(screen.exit_code(), 0);
    EXPECT_EQ(list_directory("."), files);
}

}  // namespace
}  // namespace enginecalc::test
