/*
 * Loads the engines made for tests and runs the calculations of the catalogue with chosen regimes
 * left out, both by starting the programs in a workspace.
 */
#include "tests/support/test_engines.hpp"

#include <algorithm>

#include "calc/frame/catalogue.hpp"

namespace enginecalc::test {

void load_engine(const Workspace& workspace, const TestEngine& engine) {
    workspace.load_engine(engine.sample);
    // The engine's own file goes on top of the sample, so the sample has to be loaded first.
    if (engine.name == engine.sample) return;
    const std::string file = SOURCE_DIR "/tests/engines/" + std::string(engine.name) + ".txt";
    const Outcome outcome = workspace.run("enginecalc", {"load", file});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
}

// GoogleTest allows no hyphens in the names of parametrised tests, so "diesel-v12" becomes
// "dieselv12".
std::string test_engine_name(const ::testing::TestParamInfo<TestEngine>& engine) {
    std::string name(engine.param.name);
    std::erase(name, '-');
    return name;
}

void calculate_leaving_out(const Workspace& workspace, const std::vector<int>& regimes, bool indicator) {
    std::vector<std::string> commands;
    for (const Calculation& calculation : calculations) {
        if (calculation.regimes == Regimes::all_at_once) {
            commands.emplace_back(calculation.name);
            continue;
        }
        if (calculation.name == "indicator" && !indicator) continue;
        // With regimes {2, 5} left out, "thermal" is queued for 1, 3, 4 and 6, before the next
        // calculation of the catalogue has its turn.
        for (int regime = 1; regime <= 6; ++regime) {
            if (std::ranges::find(regimes, regime) == regimes.end()) {
                commands.push_back(std::string(calculation.name) + ' ' + std::to_string(regime));
            }
        }
    }
    workspace.calculate(commands);
}

}  // namespace enginecalc::test
