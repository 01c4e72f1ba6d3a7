#include <cstdlib>

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

TEST(WithoutADisplay, AnInteractiveProgramEndsAtOnceAndACalculationRuns) {
    const Workspace workspace;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    // For kodex, 1 would mean that the user has left.
    for (const auto& [name, exit_code] : {std::pair{"enginecalc", 1}, {"plotex", 1}, {"kodex", 2}}) {
        const Outcome outcome = workspace.run(name);
        EXPECT_EQ(outcome.exit_code, exit_code) << name;
        EXPECT_THAT(outcome.output, ::testing::StartsWith(" Graphics System Error: "));
    }
    workspace.calculate({"techspec"});
}

}  // namespace
}  // namespace enginecalc
