#include <cmath>

#include "calc/frame/report.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

TEST(Run, AFailureChangesNeitherTheResultsNorTheTable) {
    const std::tuple<Identifier, float, const char*> cases[] = {
        {"AB0016", 0, "Недопустимое значение AB0016 = 0; допустимо: число больше 0"},
        {"AB0017", NAN, "Недопустимое значение AB0017 = nan"},
        {"AB0016", 1e-20, "Результат AB0026 не является конечным числом"},
        // A stroke of 0, which every reader of it refuses, is refused where it is made.
        {"AB0016", 1e26,
         "Результат AB0026 = 0 недопустим (допустимо: число больше 0); он получен из AB0025 = 8.69, AB0015 = 4, "
         "AB0016 = 1e+26"},
    };
    for (const auto& [id, value, message] : cases) {
        const Workspace workspace;
        workspace.calculate({"techspec"});
        const std::string table = workspace.table("AB");
        const float power = workspace.get("AB0019");

        workspace.set({{"AB0002", 100}, {id, value}});
        EXPECT_THAT(workspace.refusal("techspec"), HasSubstr(message));
        EXPECT_EQ(workspace.table("AB"), table);
        EXPECT_EQ(workspace.get("AB0019"), power);
    }
}

TEST(Run, ATableThatCannotBeWrittenIsAFailure) {
    const Workspace workspace;
    ASSERT_TRUE(make_directory("result/demoAB.res"));
    EXPECT_THAT(workspace.refusal("techspec"), HasSubstr("result/demoAB.res"));
}

TEST(Report, RulesJoinTheColumnsAboveAndBelow) {
    Report report;
    report.open_table("│ Итог  │", {3, 3});
    report.rule({1, 1, 3});
    report.rule({5, 1});
    report.close_table();
    EXPECT_EQ(to_utf8(report.text()),
              "┌───────┐\r\n"
              "│ Итог  │\r\n"
              "├───┬───┤\r\n"
              "├─┬─┼───┤\r\n"
              "├─┴─┴─┬─┤\r\n"
              "└─────┴─┘\r\n");
}

TEST(Report, RowsKeepTheWidthOfTheirColumns) {
    Report report;
    report.open_table("│ Силы │", {6, 9});
    report.line("│ a [-] │  %6.2f  │", -1234.5);     // takes the blanks on the left first
    report.line("│ b [-] │  %6.2f  │", -123456.5);   // then those on the right
    report.line("│ c [-] │ %6.2f │", -123456789.0);  // and is kept whole when it cannot fit
    report.line("│ d │ %.3g │", 0.5);                // short cells are padded
    report.line("│ Всего %d │", 2);                  // a row across the columns too
    report.close_table();
    EXPECT_EQ(to_utf8(report.text()),
              "┌────────────────┐\r\n"
              "│ Силы           │\r\n"
              "├──────┬─────────┤\r\n"
              "│ a [-]│ -1234.50│\r\n"
              "│ b [-]│-123456.50│\r\n"
              "│ c [-]│-123456789.00│\r\n"
              "│ d    │ 0.5     │\r\n"
              "│ Всего 2        │\r\n"
              "└──────┴─────────┘\r\n");
}

TEST(Report, NamesTheRowOfANumberThatIsNotFinite) {
    EXPECT_THAT([] { Report().line("│ Запас │ %6.2f │", INFINITY); },
                ::testing::ThrowsMessage<Failure>(HasSubstr("Запас")));
}

}  // namespace
}  // namespace enginecalc
