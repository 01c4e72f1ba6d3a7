#include <cstdlib>

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

TEST(WithoutADisplay, AnInteractiveProgramSaysSoInItsOwnWordsAndACalculationRuns) {
    const Workspace workspace;
    unsetenv("WAYLAND_DISPLAY");
    // No display named, and one that does not answer.
    for (const char* display : {static_cast<const char*>(nullptr), ":987"}) {
        display != nullptr ? setenv("DISPLAY", display, 1) : unsetenv("DISPLAY");
        // For kodex, 1 would mean that the user has left.
        for (const auto& [name, exit_code] : {std::pair{"enginecalc", 1}, {"plotex", 1}, {"kodex", 2}}) {
            const Outcome outcome = workspace.run(name);
            EXPECT_EQ(outcome.exit_code, exit_code) << name;
            EXPECT_EQ(outcome.standard_output, "") << name;
            EXPECT_EQ(outcome.output,
                      "Нет дисплея: окно открыть нельзя. Без окна работает enginecalc, см. enginecalc --help\n")
                << name;
        }
    }
    workspace.calculate({"techspec"});
}

}  // namespace
}  // namespace enginecalc
