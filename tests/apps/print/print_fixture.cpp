/*
 * Builds the result tables and command lines for the printer tests and reads back what was
 * printed. Input tables are written into the simulated memory before the program starts, and their
 * addresses travel as text arguments. Printed pages come back as lists of lines, which contents()
 * reduces to the texts inside the frame.
 */
#include "tests/apps/print/print_fixture.hpp"

#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc::test {
namespace {

// An absent file reads as an empty text. The lines are copied into strings because the views end
// with the local text.
Lines lines_of(const std::string& file) {
    const std::string text = read_file(file).value_or("");
    const std::vector<std::string_view> lines = split_lines(text);
    return {lines.begin(), lines.end()};
}

}  // namespace

// A rule takes the place of its row and the numbering goes on: a rule at 3 removes "row 003" and
// is followed by "row 004". Its number has to be below the row count, or at() throws. Five rows
// make a table of nine lines.
std::string numbered_table(int rows, const std::vector<std::pair<int, std::string_view>>& rules) {
    Lines body;
    for (int row = 0; row < rows; ++row) body.push_back(format("│ row %03d          │", row));
    for (const auto& [row, rule] : rules) body.at(row) = to_code_page(rule).value();

    std::string text("┌──────────────────┐\r\n│ Title            │\r\n├──────────────────┤\r\n"_cp);
    for (const std::string& line : body) text.append(line).append(line_end);
    return text.append("└──────────────────┘\r\n"_cp);
}

void PrintFixture::start_resprint(std::string_view menu, int table, int first, int last) {
    // The row limits are padded on the right to four characters, so 0 is passed as "0   ".
    screen.start("resprint", {"2", std::string(menu), std::to_string(table), result_file, format("%-4d", first),
                              format("%-4d", last)});
}

// The list of tables must not be empty, because the first record is passed as the current table.
void PrintFixture::start_dataprint(const std::vector<InputTable>& tables) {
    InputTableWriter writer(screen.block().memory);
    std::vector<FarPointer> records;
    for (const InputTable& table : tables) records.push_back(writer.add_table(table));
    screen.start("dataprint", {"2", "print\\dataprint.cfg", far_pointer_text(writer.add_list(records)),
                               far_pointer_text(records.front())});
}

void PrintFixture::finish() {
    screen.press({Key::space, Key::escape});
    // A program that is still running has no exit code, so this also fails when a window was left
    // open.
    EXPECT_EQ(screen.exit_code(), 0) << screen.output();
}

std::vector<Lines> PrintFixture::pages() const {
    std::vector<Lines> found;
    // The numbers in the file names have leading zeros, so the order of names is the order of
    // pages.
    for (const std::string& name : list_directory("list")) found.push_back(lines_of("list/" + name));
    return found;
}

Lines PrintFixture::buffer() const {
    return lines_of("print/demoprn.prn");
}

Lines contents(const Lines& page) {
    Lines texts;
    for (std::size_t line = 1; line < std::min(page.size(), page_length - 3); ++line) {
        const std::string_view text = trimmed(std::string_view(page[line]).substr(1, page[line].size() - 2));
        if (!text.empty()) texts.emplace_back(text);
    }
    return texts;
}

}  // namespace enginecalc::test
