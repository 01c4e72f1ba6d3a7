/*
 * Drives the two table printers, resprint and dataprint, by key presses and checks the page that
 * they share, kept in print/demoprn.prn between runs. A typical test writes a result file, starts
 * a printer, answers its dialogs with keep_page or send_page, and then looks at the buffer, the
 * list files and the stored settings. A kept page waits for the next table; a sent one goes to a
 * print program or, if that fails, to a file in list. The sheet counter and the port setting
 * outlast a run, so the steps of a test depend on those before them.
 */
#include <sys/stat.h>

#include <filesystem>

#include "platform/directories.hpp"
#include "platform/text.hpp"
#include "tests/apps/print/print_fixture.hpp"
#include "tests/support/fake_lp.hpp"

namespace enginecalc::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::SizeIs;

struct PrintRun : PrintFixture {
    /// Up to the first dialog or message.
    void begin_printing(int rows) {
        // The table takes rows + 4 lines (three of header, the rows, the closing line) and starts
        // three lines down the page. On an empty page the buffer therefore holds rows + 7 lines:
        // 12 for 5 rows, 55 for 48.
        replace_file("result/demotest.res", numbered_table(rows));
        start_resprint();
        screen.press(Key::enter);
    }

    // Needs the buffer to be empty beforehand: with an old page there, keep_page would answer the
    // dialog about that page and not the one about the new page.
    void leave_in_buffer(int rows) {
        begin_printing(rows);
        keep_page();
        finish();
    }

    FakeLp lp;
};

TEST_F(PrintRun, APageBegunByOnePrinterIsFinishedByTheOther) {
    leave_in_buffer(5);
    EXPECT_THAT(buffer(), SizeIs(12));
    // Set after the page was kept and before it goes out. A sheet takes its number when it is
    // sent, so this value shows in the stamp, its last four digits name the list file, and the
    // counter ends one higher.
    write_setting(page_counter, 12345);

    start_dataprint({{TableLayout::vvod, "Inputs", {"bore"}, {"110"}}});
    screen.press(Key::enter);
    EXPECT_TRUE(screen.shows("Обнаружен буфер сохранения"));
    EXPECT_TRUE(screen.shows("В буфере сохранения заполнено 12 строк из 55"));
    keep_page();
    EXPECT_TRUE(screen.shows("Остается буфер сохранения"));
    send_page();
    finish();

    EXPECT_THAT(list_directory("list"), ElementsAre("demo2345.lst"));
    const Lines page = pages().at(0);
    ASSERT_THAT(page, SizeIs(page_length));
    EXPECT_THAT(page[10], HasSubstr("row 004"));
    EXPECT_THAT(page[13], HasSubstr("Inputs"));
    EXPECT_THAT(to_utf8(page[58]), ContainsRegex("Дата  [0-3][0-9]:[01][0-9]:2[0-9]{3} .*Ключ  demo .*Лист  12345 "));
    EXPECT_EQ(read_setting(page_counter), 12346);
    EXPECT_FALSE(file_exists("print/demoprn.prn"));
}

// A result table runs down to the gap above the stamp, which the dialog counts as the page's capacity.
TEST_F(PrintRun, APageThatATableFillsIsAsFullAsTheDialogSays) {
    begin_printing(48);
    EXPECT_TRUE(screen.shows("В буфере сохранения заполнено 55 строк из 55"));
    screen.picture().save("resprint-full-page");
    keep_page();
    finish();
    EXPECT_THAT(buffer(), SizeIs(55));
}

TEST_F(PrintRun, TheFirstDialogCancelsOrSendsTheOldPageOut) {
    leave_in_buffer(5);
    const Lines kept = buffer();
    begin_printing(1);
    screen.press(Key::escape);
    finish();
    EXPECT_EQ(buffer(), kept);

    write_setting(numbering_setting, 0);
    begin_printing(1);
    send_page();
    // The old page has gone out by now. Leaving the program here loses nothing: the one-row table,
    // 8 lines with the three above it, is already in the buffer.
    screen.press(Key::alt_x);
    EXPECT_EQ(screen.exit_code(), 0);
    EXPECT_EQ(contents(pages().at(0)), contents(kept));
    EXPECT_THAT(to_utf8(pages()[0].at(58)), HasSubstr("Лист       "));
    EXPECT_THAT(buffer(), SizeIs(8));
}

TEST_F(PrintRun, ATableWithNoRoomOnTheOldPageBeginsANewOne) {
    // 46 lines and the gap leave no room; with 55 the old table reaches down to the stamp.
    for (const auto& [old_lines, new_lines] : {std::pair{45, 51}, {46, 8}, {55, 8}}) {
        // Each case must start on an empty page, and the one before has left its table in the
        // buffer. After 45 lines, the gap and a 5-line table make 51; after 46 or 55 the old page
        // goes out and the new table stands alone on 8 lines.
        remove_file("print/demoprn.prn");
        leave_in_buffer(old_lines - 7);
        begin_printing(1);
        keep_page();
        EXPECT_THAT(buffer(), SizeIs(new_lines));
    }
    ASSERT_THAT(pages(), ElementsAre(SizeIs(page_length), SizeIs(page_length)));
    EXPECT_THAT(pages()[1][58], HasSubstr("00002"));
}

TEST_F(PrintRun, PagesGoToThePrinterUntilItFailsAndThenToFiles) {
    write_setting(port_setting, 1);
    lp.install(0);
    begin_printing(60);
    const std::string printed = lp.received();
    EXPECT_THAT(split_lines(printed), SizeIs(page_length));
    EXPECT_THAT(printed, HasSubstr("│ row 048"));
    EXPECT_TRUE(pages().empty());

    // The printer starts to fail between two pages of one run. The sheet that it did take has used
    // number 1, so the file for the next one is demo0002.lst.
    lp.install(3);
    send_page();
    EXPECT_TRUE(screen.shows("Ошибка печати. Сохраняю в файл."));
    EXPECT_TRUE(screen.shows("printer: код завершения 3"));
    EXPECT_TRUE(screen.shows("Устройство вывода теперь: Файл"));
    screen.picture().save("print-error");
    screen.press(Key::space);
    finish();
    EXPECT_THAT(list_directory("list"), ElementsAre("demo0002.lst"));
    EXPECT_THAT(contents(pages()[0]), SizeIs(3 + 11 + 1));
    EXPECT_EQ(read_setting(port_setting), file_port);
}

TEST_F(PrintRun, AFailedPrinterSaysWhyAndThePageGoesToAFile) {
    const struct {
        std::string_view printer;  ///< the workspace's own print/printer, if any
        mode_t mode;
        std::string_view reason;
    } cases[] = {
        {"", 0, "Нет программы печати lp"},
        {"#!/bin/sh\nexit 5\n", S_IRWXU, "print/printer: код завершения 5"},
        {"#!/bin/sh\nexit 0\n", S_IRUSR | S_IWUSR, "print/printer не запускается"},
    };
    for (const auto& [printer, mode, reason] : cases) {
        remove_file("print/printer");
        if (!printer.empty()) {
            replace_file("print/printer", printer);
            chmod("print/printer", mode);
        }
        // The failure in the case before has switched the stored port to the file, so without this
        // line the next case would not try a printer at all.
        write_setting(port_setting, 1);
        begin_printing(5);
        send_page();
        EXPECT_TRUE(screen.shows("Ошибка печати. Сохраняю в файл.")) << reason;
        EXPECT_TRUE(screen.shows(reason)) << reason;
        EXPECT_TRUE(screen.shows("Устройство вывода теперь: Файл")) << reason;
        EXPECT_EQ(read_setting(port_setting), file_port);
        if (printer.empty()) screen.picture().save("print-error-no-lp");
        screen.press(Key::space);
        EXPECT_TRUE(screen.shows("list/demo0001.lst")) << "the completion names the file that the page went to";
        finish();
        EXPECT_THAT(list_directory("list"), ElementsAre("demo0001.lst"));
        remove_file("list/demo0001.lst");
        // Sending the page has advanced the counter; setting it back keeps demo0001.lst the
        // expected name in the next case.
        write_setting(page_counter, 1);
    }
}

TEST_F(PrintRun, TheCompletionNamesTheListFilesAndComesOnlyWhenPagesWentOut) {
    begin_printing(5);
    keep_page();
    EXPECT_FALSE(screen.shows("Вывод информации завершен")) << "the page stayed in the buffer";
    EXPECT_TRUE(screen.shows("Печать таблицы")) << "the menu is back at once";

    screen.press(Key::enter);
    EXPECT_TRUE(screen.shows("Обнаружен буфер сохранения"));
    EXPECT_TRUE(screen.shows("буфер и печать продолжится на нем."));
    screen.picture().save("print-dialog-found");
    screen.press(Key::escape);
    EXPECT_FALSE(screen.shows("Вывод информации завершен")) << "Esc cancelled the print";

    // 5 + 1 + 8 lines and then 120 rows fill three pages and begin a fourth.
    replace_file("result/demotest.res", numbered_table(120));
    // The menu is still the one opened for the 5-row file. Three pages can come out only if the
    // printer reads the result file again for this choice.
    screen.press(Key::enter);
    screen.press({Key::right, Key::enter});
    EXPECT_TRUE(screen.shows("Остается буфер сохранения"));
    EXPECT_TRUE(screen.shows("буфер: его продолжит следующая печать."));
    screen.picture().save("print-dialog-remains");
    send_page();
    EXPECT_TRUE(screen.shows("Вывод информации завершен"));
    EXPECT_TRUE(screen.shows("Страницы записаны в файлы"));
    EXPECT_TRUE(screen.shows("list/demo0001.lst ... list/demo0003.lst"));
    screen.picture().save("print-finished-files");
    finish();
    EXPECT_THAT(list_directory("list"), ElementsAre("demo0001.lst", "demo0002.lst", "demo0003.lst"));
}

// The script chains its steps with &&, so a wrong first argument or an unreadable path gives a
// code other than 0, and the page would then end up in a list file.
TEST_F(PrintRun, APrinterProgramOfTheUsersOwnGetsAPathThatItCanOpen) {
    write_setting(port_setting, 1);
    // It keeps a copy of the page and ends with 0 only if it could read it.
    replace_file("print/printer",
                 "#!/bin/sh\n[ \"$1\" = 2 ] && /bin/cp \"$2\" printed.txt && echo \"$2\" > name.txt\n");
    chmod("print/printer", S_IRWXU);
    begin_printing(5);
    send_page();
    finish();
    EXPECT_EQ(read_file("name.txt"), "print/demoprn.prn\n");
    EXPECT_THAT(split_lines(read_file("printed.txt").value_or("")), SizeIs(page_length));
    EXPECT_TRUE(pages().empty()) << "the page was printed, not put in a file";
    EXPECT_EQ(read_setting(port_setting), 1);
}

TEST_F(PrintRun, APageThatCanGoNowhereIsReportedAndWaitsInTheBuffer) {
    write_setting(port_setting, 1);
    // A directory that is not empty can be neither opened as a file nor replaced by one. No lp is
    // installed here either, so both ways out are closed.
    std::filesystem::create_directories("list/demo0001.lst/occupied");
    begin_printing(60);
    screen.press(Key::space, 2);
    EXPECT_EQ(screen.exit_code(), 2);
    EXPECT_THAT(screen.output(), HasSubstr("list/demo0001.lst"));
    const Lines waiting = buffer();
    EXPECT_THAT(waiting, SizeIs(page_length));

    std::filesystem::remove_all("list/demo0001.lst");
    // The waiting page already has its full page_length lines. It goes out line for line as it
    // was, and the new table begins a page of its own.
    begin_printing(1);
    keep_page();
    EXPECT_THAT(pages(), ElementsAre(waiting));
    EXPECT_THAT(buffer(), SizeIs(8));
}

}  // namespace
}  // namespace enginecalc::test
