/*
 * Feeds small menu files, written as lists of lines, to `parse_menu` and checks the records that
 * come out or the line named in the refusal. `parse` joins the lines into one text, and
 * `refusal_of` turns the thrown failure into a string to match. The refusal test takes the
 * viewer's menu, which the first test shows to be readable, and spoils one line at a time, so the
 * line numbers noted beside that menu have to stay correct.
 */
#include "ui/kit/menu_file.hpp"

#include <gmock/gmock.h>

#include "platform/failure.hpp"

namespace enginecalc::test {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// clang-format off
const Lines viewer_menu = {
    "3 records", "3", "2 3 7 ", "h.cmd index", "h.txt ", "out.bin ", "result\\****AB.res ",  // lines 1 to 7
    "menu ", "255 ", "2", "-1", "2", "1", "First", "Second", "3  4 5 ", "m%d.bin",           // 8 to 17
    "vyvd ", "0 255 ", "2", "0", "1", "1", "", "1 9 ", "v%02d.bin", "Title",                 // 18 to 27
    "spawn", "1 255 junk", "0", "0", "3", "0", "resview.exe", "two words", "0 0 ", "",       // 28 to 37
};

// The first line says 9 although five records follow, and the records differ in length: `print`
// stops after its 11, while others go on to names, help numbers or a file.
const Lines printer_menu = {
    "9", "3", "2 3 3 ", "h.cmd ", "h.txt ", "out.bin ",
    "menu ", "255 ", "0", "0", "2", "1", "First", "Second", "1 2 3 ", "m%d.bin",
    "print", "0 255 ", "0", "0", "4", "11",
    "menu1", "1 255 ", "0", "0", "2", "0", "PAGE  numbers", "ignored",
    "vyvd ", "1 255 ", "0", "0", "0", "5", "7 ", "m%d.bin",
    "video", "1 255 ", "0", "0", "0", "1", "21 ", "m%d.bin",
};
// clang-format on

MenuFile parse(const Lines& lines, MenuDialect dialect = MenuDialect::viewer) {
    std::string text;
    // The last line gets its line end too.
    for (const std::string& line : lines) text += line + "\r\n";
    return parse_menu(text, dialect, "test.cfg");
}

// Only a `Failure` becomes text; another exception would escape and fail the test. The word
// "accepted" contains no line number, so a menu that is wrongly read shows up in the mismatch.
std::string refusal_of(const Lines& lines) {
    try {
        parse(lines);
        return "accepted";
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(MenuFile, ReadsTheViewersDialect) {
    const MenuFile menu = parse(viewer_menu);
    EXPECT_EQ(menu.help_files.file_cfg, "h.cmd");
    EXPECT_EQ(menu.help_files.file_out, "out.bin");
    EXPECT_EQ(menu.result_template, "result\\****AB.res");
    EXPECT_EQ(menu.root().shift_y, -1);
    // The source line is "3  4 5 ". The doubled blank uses up one of the three places, so the 5 is
    // no longer taken.
    EXPECT_THAT(menu.root().help, ElementsAre(3, 4, 4)) << "a second blank repeats the number after it";

    const MenuRecord& table = *menu.records_under(menu.root(), 0).at(0);
    EXPECT_EQ(table.title, "Title");
    // The template is "v%02d.bin", yet the level goes in without the zero that printf would pad it
    // with.
    EXPECT_EQ(table.file.at_level(2), "v2.bin");
    EXPECT_THAT(menu.records_under(menu.root(), 1).at(0)->names, ElementsAre("resview.exe", "two words"));
}

TEST(MenuFile, ReadsThePrintersDialectAsFarAsTheFileGoes) {
    const MenuFile menu = parse(printer_menu, MenuDialect::printer);
    EXPECT_EQ(menu.records_under(menu.root(), 0).at(0)->first_item, 11);

    const auto second = menu.records_under(menu.root(), 1);
    // An assertion that ends the test, since the lines below index three elements.
    ASSERT_EQ(second.size(), 3U);
    EXPECT_EQ(second[0]->names.at(0), "PAGE  ");
    // The viewer's test reads a `vyvd` record as a titled table; in the printer's dialect the same
    // word has no meaning of its own.
    EXPECT_EQ(second[1]->keyword, Keyword::other);
    EXPECT_THAT(second[2]->help, ElementsAre(21));
}

TEST(MenuFile, AMalformedMenuIsRefusedWithItsLine) {
    const struct {
        int line;
        std::string text;
        int reported = line;
    } cases[] = {
        // clang-format off
        {1, "0"},          {2, "99999999999"}, {3, "2 3 "},
        {3, "2 2 7 ", 13}, {3, "2 3 6 ", 19},  {4, ""},
        {8, "vyvd "},      {9, "0 255 "},      {10, "left"},
        {12, "0"},         {12, "-1"},         {13, "0"},
        {16, "1 2 "},      {17, ""},           {17, "m%s.bin"},
        {17, "m%d%n"},     {17, "m%"},         {19, "0 1 2 "},
        {19, "0 1 255 "},  {19, "-3 255 "},    {20, "0"},
        {32, "1"},         {32, "200", 38},    {14, std::string(255, 'x')},
        // Names that would lead out of the workspace, or start what is not the suite's.
        {4, "/etc/h.cmd "},         {5, "..\\h.txt "},         {6, "sub/out.bin "},
        {7, "../result/****AB.res "}, {17, "../m%d.bin"},       {17, "/tmp/m%d.bin"},
        {17, "m%i.bin"},            {17, "m%d%d.bin"},          {17, "m%%%d.bin"},
        {17, "m.bin"},              {26, "a\\v%d.bin"},        {34, "/bin/sh"},
        {34, "..\\resview.exe"},   {34, "print/resview.exe"},  {34, "sh"},
        {35, "../../etc/passwd"},   {35, "/etc/passwd"},
        // Control codes, which would cut a name short or act on the terminal of a message that names it.
        {17, "vyv\x1b[2J\x07%d.bin"}, {26, "v%d\t.bin"},         {4, std::string("h\0.cmd ", 7)},
        {5, "h\x7f.txt "},           {35, "two\x1bwords"},
        // clang-format on
    };
    for (const auto& [line, text, reported] : cases) {
        // A fresh copy for each case, so that faults do not add up and hide one another.
        Lines lines = viewer_menu;
        lines.at(line - 1) = text;
        EXPECT_THAT(refusal_of(lines), ::testing::HasSubstr("test.cfg, строка " + std::to_string(reported) + ":"))
            << "line " << line << " as " << text;
    }
}

}  // namespace
}  // namespace enginecalc::test
