#pragma once

#include "apps/print/settings.hpp"
#include "platform/code_page.hpp"
#include "tests/support/screen_driver.hpp"
#include "ui/kit/input_table.hpp"

namespace enginecalc::test {

using namespace printing;
using Lines = std::vector<std::string>;

/// Of the installed template.
inline constexpr std::size_t page_length = 60;

/// A result table 20 columns wide whose rows are called "row 000" and so on; `rules` replace the rows of their numbers.
std::string numbered_table(int rows, const std::vector<std::pair<int, std::string_view>>& rules = {});
inline constexpr std::string_view single_rule = "├──────────────────┤";
inline constexpr std::string_view double_rule = "╞═════════╪════════╡";

/// Drives the real printers. What it reads is in the code page.
struct PrintFixture : ::testing::Test {
    void start_resprint(std::string_view menu = "print\\vyvod.cfg", int table = 0, int first = 0, int last = 0);
    /// The first table is the current one.
    void start_dataprint(const std::vector<InputTable>& tables);

    /// " Да ", the answer that Enter gives, sends the page out; " Нет " keeps it in the save buffer.
    void send_page() { screen.press(Key::enter); }
    void keep_page() { screen.press({Key::right, Key::enter}); }
    /// Acknowledges the closing message and leaves the menu.
    void finish();

    /// The list files, in the order of their numbers.
    std::vector<Lines> pages() const;
    Lines buffer() const;

    Workspace workspace;
    ScreenDriver screen;
    std::string result_file = "result\\****test.res";
};

/// What stands on the lines of a page above its stamp, without frame and margins; empty lines are left out.
Lines contents(const Lines& page);

}  // namespace enginecalc::test
