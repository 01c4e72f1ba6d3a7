/*
 * Supplies the sample layouts and the fixture that the crank tests share. A test picks a layout,
 * `arrange` writes it into the workspace over the default engine, programs are run, and `printed`
 * reads single figures from the resulting tables. GoogleTest builds a new fixture for each test,
 * so nothing set in one workspace object carries over to the next test.
 */
#pragma once

#include "calc/frame/families.hpp"
#include "platform/file.hpp"
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::crank {

using namespace test;

struct SampleLayout {
    const char* name;
    int banks;
    std::vector<float> firing_angles;  ///< of the cylinders from 2 on
    float bank_angle;
    float firing_step;

    // Cylinder 1 is not in the list, hence the one added: an empty list is a single-cylinder
    // engine.
    int cylinders() const { return static_cast<int>(firing_angles.size()) + 1; }
    int cranks() const { return cylinders() / banks; }
    // GoogleTest builds the names of parameterised tests from this output, so layout names may
    // hold only letters, digits and underscores.
    friend void PrintTo(const SampleLayout& layout, std::ostream* out) { *out << layout.name; }
};

inline const SampleLayout single{"single", 1, {}, 0, 0};
inline const SampleLayout inline_three{"inline_three", 1, {480, 240}, 0, 240};
inline const SampleLayout inline_four{"inline_four", 1, {540, 180, 360}, 0, 180};
inline const SampleLayout inline_six{"inline_six", 1, {480, 240, 600, 120, 360}, 0, 120};
inline const SampleLayout inline_eight{"inline_eight", 1, {180, 450, 630, 270, 90, 540, 360}, 0, 90};
inline const SampleLayout vee_twin{"vee_twin", 2, {450}, 90, 0};
inline const SampleLayout vee_twelve{"vee_twelve", 2, {480, 240, 600, 120, 360, 60, 540, 300, 660, 180, 420}, 60, 300};

/// The default engine's cylinder, in whatever layout a test asks for.
class CrankTrain : public ::testing::Test {
protected:
    void arrange(const SampleLayout& layout) const {
        workspace.set({{"AA0002", layout.banks},
                       {"AB0015", layout.cylinders()},
                       {"DA0154", layout.bank_angle},
                       {"HA0002", layout.firing_step}});
        for (int cylinder = 2; float angle : layout.firing_angles) workspace.set(firing_angle_id(cylinder++), angle);
    }

    /// The value cell of the first row with this label.
    double printed(std::string_view suffix, std::string_view label) const {
        const std::string table = workspace.table(suffix);
        const std::string bar = "│";
        // The label must occur in the table, and the first match counts. Callers therefore include
        // the unit: a bare `A_Pj1` would also match inside `dA_Pj1`.
        return std::stod(table.substr(table.find(bar, table.find(label)) + bar.size()));
    }

    Workspace workspace;
};

}  // namespace enginecalc::crank
