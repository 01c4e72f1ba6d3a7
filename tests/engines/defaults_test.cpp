// The templates' defaults stand in for the results of the programs that have not run yet.
#include <cmath>

#include "host/shell/chain.hpp"
#include "kit/workfile/input_file.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

TEST(Defaults, LetAnyCalculationRunFirst) {
    for (const shell::Step& step : shell::whole_chain(true)) {
        const Workspace workspace;
        if (step.calculation->name == "flywheel") {
            // It needs the torque curve, and curves have no defaults.
            EXPECT_THAT(workspace.refusal("flywheel"), HasSubstr("Нет крутящего момента"));
        } else {
            workspace.calculate({step.command()});
        }
    }
}

TEST(Defaults, AreTheDefaultEnginesResults) {
    const Workspace workspace;
    workspace.calculate_all();
    for (const Assignment& standard : read_input_file(SOURCE_DIR "/data/templates/defaults.txt")) {
        const std::vector<float> calculated = workspace.get_array(standard.id);
        for (std::size_t n = 0; double value : standard.values) {
            // They come from the reference figures, which hold to 0.1 %.
            EXPECT_NEAR(calculated.at(n++), value, std::abs(value) * 1e-3) << standard.id.utf8();
        }
    }
}

}  // namespace
}  // namespace enginecalc::test
