/*
 * Runs the printer program first with no lp to be found, then with a fake one that keeps what it
 * receives and exits with a chosen status.
 */
#include "platform/code_page.hpp"
#include "tests/support/fake_lp.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

TEST(Printer, HandsThePageToLpWithTheFontsSignsAndEndsWithItsStatus) {
    const Workspace workspace;
    const FakeLp lp;
    replace_file("print/page.prn", "│ Степень сжатия ^ [м³] │\r\n\r\n"_cp);
    const Arguments arguments{"2", "print\\page.prn"};
    const Outcome without_lp = workspace.run("printer", arguments);
    EXPECT_EQ(without_lp.exit_code, 127);
    EXPECT_THAT(without_lp.output, HasSubstr("Нет программы печати lp"));

    lp.install(0);
    EXPECT_EQ(workspace.run("printer", {"2", "print\\none.prn"}).exit_code, 2);
    EXPECT_EQ(workspace.run("printer", arguments).exit_code, 0);
    // The caret has become ε, the code page UTF-8, and each CR LF a plain LF.
    EXPECT_EQ(lp.received(), "│ Степень сжатия ε [м³] │\n\n");

    lp.install(3);
    EXPECT_EQ(workspace.run("printer", arguments).exit_code, 3);
}

}  // namespace
}  // namespace enginecalc::test
