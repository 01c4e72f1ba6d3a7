/*
 * Puts rules to the strength programs as a group: running them again on their own results must
 * change nothing, and an impossible input must be refused by name. Both tests work through one
 * workspace, so what a program stores is what the next one reads.
 */
#include "tests/support/workspace.hpp"

namespace enginecalc::strength {
namespace {

using namespace test;

// A program that changed its own inputs would drift from run to run. The printed tables and one
// stored curve are compared exactly, with no tolerance.
TEST(StrengthPrograms, ASecondRunChangesNothing) {
    const Workspace workspace;
    workspace.calculate_all();
    const auto tables = [&] {
        std::string all;
        for (const char* suffix : {"kmas", "shei", "shek", "dd", "dh", "di", "de"}) all += workspace.table(suffix);
        return all;
    };
    const std::string first = tables();
    const std::vector<float> web_stress = workspace.get_array("HR0008");
    workspace.calculate(
        {"crankmass", "journalstrength", "webstrength", "pistonmass", "rodmass", "rodstrength", "pistonstrength"});
    EXPECT_EQ(tables(), first);
    EXPECT_EQ(workspace.get_array("HR0008"), web_stress);
}

TEST(StrengthPrograms, RefuseAnImpossibleDesignByTheInputAtFault) {
    const struct {
        const char* program;
        Identifier id;
        float value;
    } cases[] = {
        {"crankmass", "AB0015", 7},         {"crankmass", "HB0004", 75},      {"crankmass", "HB0010", 15},
        {"crankmass", "HB0022", 0},         {"journalstrength", "AA0002", 3}, {"journalstrength", "HB0009", 68},
        {"journalstrength", "HP0006", 390}, {"webstrength", "HP0005", 700},   {"webstrength", "HP0023", 0},
        {"pistonmass", "DA0005", 3},        {"pistonmass", "DD0039", 42},     {"rodmass", "DA0007", 2},
        {"rodmass", "DH0004", 46},          {"rodstrength", "DI0010", 181},   {"rodstrength", "DI0029", 900},
        {"rodstrength", "DH0024", 70},      {"pistonstrength", "DA0006", 0},  {"pistonstrength", "DD0057", 110},
        {"crankmass", "HB0025", 0},         {"pistonmass", "DD0016", 0},      {"pistonmass", "DD0042", 0},
        {"rodstrength", "DH0004", 0},       {"rodstrength", "DI0004", 0},     {"rodstrength", "DI0028", 0},
    };
    const Workspace workspace;
    for (const auto& [program, id, value] : cases) {
        const float usual = workspace.get(id);
        workspace.set(id, value);
        // The refusal has to name the very input that was changed, followed by its value, and not
        // some other quantity that went wrong because of it.
        EXPECT_THAT(workspace.refusal(program), HasSubstr(id.utf8() + " = ")) << program;
        // The usual value goes back before the next case. Otherwise a later program could refuse
        // the leftover instead of its own bad input.
        workspace.set(id, usual);
    }
}

}  // namespace
}  // namespace enginecalc::strength
