/*
 * Runs the diagram program through a simulated screen, keyboard and mouse, and judges it by its
 * pictures, its exit code and the files it leaves. The fixture pairs a workspace, which holds the
 * input arrays and stored diagrams, with a driver that starts the program and feeds it input. A
 * typical test prepares arrays, starts the program with switches, walks the menu by captions or
 * keys, saves, leaves, and then reads the stored diagram or samples pixels. Nothing passes between
 * two starts in one test except through the workspace's files.
 */
#include "apps/plotex/diagram_file.hpp"
#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::plotex {
namespace {

using namespace test;

// Members are constructed in the order of their declaration, so the workspace is ready before the
// driver and outlives it at the end of a test.
class Plotex : public ::testing::Test {
protected:
    // A caption has to be on the screen when its turn comes, so the order is the path through the
    // menus: {"Цвет", "Ось Y1"} opens the colour dialog first and then picks the part inside it.
    void choose(std::initializer_list<const char*> captions) {
        for (const char* caption : captions) driver.click_on(caption);
    }

    /// Types into successive fields.
    void fill(std::initializer_list<const char*> texts) {
        // The Tab follows even an empty text, so "" types nothing and steps past a field, which
        // keeps what it held. The list therefore has to match the order of the dialog's fields.
        for (const char* text : texts) {
            driver.type(text);
            driver.press(Key::tab);
        }
    }

    // Alt-X raises the quit question with "Да" in focus, and Enter accepts it. Open dialogs or
    // messages have to be closed first, as the tests do.
    void leave() {
        driver.press({Key::alt_x, Key::enter});
        EXPECT_EQ(driver.exit_code(), 0);
    }

    // ReadDiagram gives a false value on success. A failed read marks the test as failed but does
    // not stop it, so the caller still gets a diagram to compare.
    static MyDiagram stored(int number) {
        MyDiagram diagram;
        EXPECT_FALSE(ReadDiagram(diagram, number));
        return diagram;
    }

    Workspace workspace;
    ScreenDriver driver;
};

// The arrays hold the points (0, 1), (100, 1), (200, 6), (400, 6), (600, 2) and (800, 2): a flat
// start, a rise, a plateau, a fall and a flat end.
TEST_F(Plotex, ADiagramDefinedInTheDialogsIsDrawnAfterANewStart) {
    workspace.set_array("BB0001", {0, 100, 200, 400, 600, 800});
    workspace.set_array("BB0002", {1, 1, 6, 6, 2, 2});
    driver.start("plotex", {"/mVGA"});
    driver.press({Key::f10, Key::enter});
    // Twenty steps up and one back have to end on number 19, the number under which the diagram is
    // read back below.
    driver.type(std::string(20, '+') + "-");
    choose({"Загрузка", "Надпись"});
    fill({"Проба", "Сверху", ""});
    // Enter accepts the dialog, Down goes to the next menu item and Enter opens that one, so the
    // headings are followed by the data and then by the axes without the mouse.
    driver.press({Key::enter, Key::down, Key::enter});
    // The surplus 9 must not become part of the second name: the curve checked below is that of
    // BB0002.
    fill({"BB0001", "BB00029", "2", "", "", "", "", "", ""});
    driver.press({Key::enter, Key::down, Key::enter});
    choose({"Ось Y2"});
    fill({"0", "7", "", "", ""});
    driver.press({Key::enter, Key::escape});
    choose({"Цвет", "Ось Y1"});
    driver.press({Key::down, Key::enter, Key::escape});
    choose({"Запись"});
    driver.press(Key::escape);
    leave();
    EXPECT_EQ(stored(19).Name, "Проба"_cp);

    // The second start has just the number 19 to go by, so what it draws comes from the stored
    // diagram and the workspace's arrays, not from the state of the dialogs.
    driver.start("plotex", {"/mVGA", "/n19"});
    EXPECT_TRUE(driver.shows("Сверху"));
    // The plot spans 13 to 620 across and 55 to 452 down: x from 0 to 800, y from 0 to 7.
    const auto at = [&](double x, double y) {
        // The offsets and the cast turn a value into the pixel it falls on. For x = 50, y = 1 that
        // is 13.5 + 37.9, cut to 51, and 452 - 56.7 - 0.5, cut to 394.
        return driver.picture().at({static_cast<int>(13.5 + 607 * x / 800), static_cast<int>(452 - 397 * y / 7 - 0.5)});
    };
    // The points lie between the given ones, so they test the joining lines: x = 150 is halfway
    // from (100, 1) to (200, 6), hence 3.5. The second sample, 0.7 higher, is about 40 pixels
    // above the line and has to show the background.
    for (const auto& [x, y] : {std::pair{50, 1.0}, {150, 3.5}, {350, 6.0}, {750, 2.0}}) {
        EXPECT_EQ(at(x, y), Colour::red) << x;
        EXPECT_EQ(at(x, y + 0.7), Colour::light_grey) << x;
    }
}

TEST_F(Plotex, TheLabelEditorSizesColoursAndMovesTheLastCharacter) {
    driver.start("plotex", {"/mVGA", "/n20"});
    driver.press({Key::escape, Key::f10});
    choose({"Метка"});
    // The label is still empty here, so Ctrl-Right has nothing to move: the "p" typed next is
    // expected at 0, 0.
    driver.press({Key::down, Key::page_up, Key::alt_f1, Key::ctrl_right, Key::del});
    driver.type("pz");
    driver.press({Key::page_down, Key::alt_f2, Key::ctrl_down, Key::ctrl_left});
    driver.type("1?");
    // Erasing the "?" makes "1" the last character again, so the presses that follow act on it.
    driver.press(Key::backspace);
    // Twenty steps up from the 7 of "z" would give 27. The expected 20 shows that the size stops
    // at a limit.
    driver.press(Key::page_up, 20);
    driver.press(Key::ctrl_down, 20);
    driver.press(Key::escape);
    choose({"Запись"});
    EXPECT_THAT(stored(20).Metka[1].FreeChar,
                ::testing::ElementsAre(MyFreeChar{'p', 8, 0, 0, 0}, MyFreeChar{'z', 7, 2, 7, 1},
                                       MyFreeChar{'1', 20, 2, 14, 11}));
}

TEST_F(Plotex, EveryDialogHasItsHelpAndPutsTheScreenBack) {
    // The captions to click from the open menu, and a piece of the help text expected there. An
    // empty way stands for the menu itself.
    struct Dialog {
        std::vector<const char*> way;
        const char* help;
    };
    const Dialog dialogs[] = {
        {{}, "Новая диаграмма делается так"},
        {{"Диаграмма"}, "Выбор диаграммы"},
        {{"Надпись"}, "Три текста"},
        {{"Данные"}, "Ряды для оси X"},
        {{"Ось"}, "Выберите ось"},
        {{"Ось", "Ось Y1"}, "Настройка оси"},
        {{"Метка"}, "Метки осей"},
        {{"Цвет"}, "Выберите часть диаграммы"},
        {{"Цвет", "Фон"}, "Выбор цвета"},
    };
    // Diagram 2 needs calculated arrays. Without them the start ends in the message that
    // SaysWhatIsWrong expects.
    workspace.calculate_all();
    for (const char* mode : {"/mVGA", "/m1024"}) {
        driver.start("plotex", {mode, "/n2"});
        for (int number = 0; const auto& [way, help] : dialogs) {
            driver.press(Key::f10);
            // The mouse is put back to the same place before each picture that is compared, since
            // its arrow would otherwise count as a difference.
            driver.set_mouse({});
            const Picture menu = driver.picture();
            for (const char* caption : way) driver.click_on(caption);
            driver.set_mouse({});
            // Adding 2 skips the "/m" of the switch, so the first pictures are called plotex-VGA-0
            // and plotex-1024-0.
            driver.picture().save(format("plotex-%s-%d", mode + 2, number++));
            driver.press(Key::f1);
            EXPECT_TRUE(driver.shows(help)) << help;
            // One Escape is for the help and one for each dialog on the way, so {"Ось", "Ось Y1"}
            // takes three and leaves the menu open.
            driver.press(Key::escape, 1 + static_cast<int>(way.size()));
            driver.click_on("Диаграмма", right_button);
            EXPECT_TRUE(driver.shows("Выбор готовой диаграммы"));
            // The two Escapes close the help and the menu. Opening the menu anew lets it be
            // compared with the picture taken when it was first opened.
            driver.press({Key::escape, Key::escape, Key::f10});
            driver.set_mouse({});
            EXPECT_TRUE(driver.picture() == menu) << help;
            driver.press(Key::escape);
        }
        leave();
    }
}

TEST_F(Plotex, AClickBesideADialogClosesItAndActsOnTheScreenBelow) {
    driver.start("plotex", {"/mVGA"});
    driver.press(Key::f10);
    choose({"Ось", "Ось Y1"});
    // The temporary files exist while the menu and its dialogs are open. The same listing after
    // the program has ended must hold nothing but plotex.cfg.
    EXPECT_THAT(list_directory("graph"), ::testing::ElementsAre("0.tmp", "1.tmp", "2.tmp", "3.tmp", "plotex.cfg"));
    // A single click has to do two things here: close what is open and run the key on the screen
    // below.
    choose({"F6-Печать"});
    driver.picture().save("plotex-message");
    EXPECT_TRUE(driver.shows("Функция еще не реализована."));
    EXPECT_FALSE(driver.shows("Надпись"));

    driver.press({Key::enter, Key::alt_x});
    driver.picture().save("plotex-question");
    // Right moves from "Да" to "Нет", so Enter keeps the program running and F10 can open the menu
    // again. The window is then closed with the menu still open.
    driver.press({Key::right, Key::enter, Key::f10});
    driver.close_window();
    EXPECT_THAT(list_directory("graph"), ::testing::ElementsAre("plotex.cfg"));
}

// Whole pictures are compared because the focus shows just in the drawing. Two steps right have to
// give the first picture again, and the last step left returns to "Да", so that Enter ends the
// program.
TEST_F(Plotex, TheQuitQuestionsFocusGoesRoundItsOwnTwoKeys) {
    driver.start("plotex", {"/mVGA"});
    driver.press(Key::alt_x);
    const Picture on_yes = driver.picture();
    driver.press(Key::right);
    const Picture on_no = driver.picture();
    EXPECT_NE(on_no, on_yes);
    driver.picture().save("plotex-question-no");
    driver.press(Key::right);
    EXPECT_EQ(driver.picture(), on_yes) << "back on \"Да\", not on the help key outside the window";
    driver.press(Key::left);
    EXPECT_EQ(driver.picture(), on_no);
    driver.press({Key::left, Key::enter});
    EXPECT_EQ(driver.exit_code(), 0);
}

TEST_F(Plotex, TakesTheFirstModeSwitchAndGivesTheModeBack) {
    // No switch gives the 1024 mode, the first of two mode switches wins, and an unknown switch
    // such as "/x" does not stand in the way of a later one.
    const std::pair<Arguments, VideoMode> cases[] = {{{}, vesa_1024_mode},
                                                     {{"/m800", "/mEGA"}, vesa_800_mode},
                                                     {{"/x", "/mEGA"}, ega_mode},
                                                     {{"/mDETECT"}, vga_mode}};
    for (const auto& [arguments, mode] : cases) {
        driver.start("plotex", arguments);
        EXPECT_EQ(driver.block().mode, mode);
        EXPECT_TRUE(driver.shows("Диспетчер диаграмм"));
        leave();
        EXPECT_EQ(driver.block().mode, vga_mode);
    }
}

TEST_F(Plotex, ItsOwnArrowFollowsTheMouseAndLeavesNoTrace) {
    driver.start("plotex", {"/m800"});
    driver.set_mouse({{300, 300}});
    const Picture before = driver.picture();
    EXPECT_EQ(before.at({301, 303}), Colour::white);
    // The trip to the far corner makes the program restore what the arrow covered at its first
    // place and then at the corner. A leftover pixel would spoil the comparison at the end.
    driver.set_mouse({{799, 599}});
    EXPECT_EQ(driver.picture().at({787, 581}), Colour::blue);
    driver.set_mouse({{300, 300}});
    EXPECT_TRUE(driver.picture() == before);
}

TEST_F(Plotex, SaysWhatIsWrong) {
    // With BB0001 defined, the message for diagram 2 lists just the three arrays that are still
    // undefined.
    workspace.set_array("BB0001", {800, 1100, 1400, 1800, 2200, 2380});
    for (const auto& [argument, message] : {std::pair{"/nx", "Неверный номер диаграммы."},
                                            {"/n1", "Данные не определены."},
                                            {"/n2", "Данные не определены: BB0005, BB0008, BB0006."}}) {
        driver.start("plotex", {"/mVGA", argument});
        EXPECT_TRUE(driver.shows(message)) << message;
        driver.picture().save(format("plotex-message-%s", argument + 1));
        // Enter closes the message but not the program, which is why it still has to be left in
        // the usual way.
        driver.press(Key::enter);
        leave();
    }
    // This comes last because the workspace can no longer start the program once the file is gone.
    remove_file("workfile/workmoni.dat");
    EXPECT_THAT(workspace.refusal("plotex"), HasSubstr("Нарушена конфигурация системы"));
}

}  // namespace
}  // namespace enginecalc::plotex
