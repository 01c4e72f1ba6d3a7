/*
 * Runs the four piston and rod programs in a workspace and checks that their stored results agree
 * with each other and with hand calculations. The fixture is itself a workspace, so every test
 * starts with its own, and changes made by one recalculate stay in force for the next within the
 * same test. One test calls rod_masses directly, without any workspace.
 */
#include <algorithm>

#include "calc/frame/families.hpp"
#include "calc/strength/rodmass/rod.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::strength {
namespace {

using namespace test;

class PistonAndRod : public ::testing::Test, protected Workspace {
protected:
    // The programs run in this order, masses before strengths, and each reads what is stored in
    // the workspace at that moment. An empty list of changes just runs them again.
    void recalculate(const std::vector<std::pair<Identifier, float>>& changes) const {
        set(changes);
        calculate({"pistonmass", "rodmass", "rodstrength", "pistonstrength"});
    }

    // Adds up in double, so the sum itself brings in no rounding of single precision.
    double sum(std::initializer_list<Identifier> ids) const {
        double total = 0;
        for (Identifier id : ids) total += get(id);
        return total;
    }
};

TEST_F(PistonAndRod, GroupsWeighAsMuchAsTheirParts) {
    // The number of oil rings changes, but the 0.0258 below must not, since at most one of them
    // lies above the section.
    for (float oil_rings : {0, 1, 2}) {
        recalculate({{"DD0012", oil_rings}});
        EXPECT_NEAR(get("DD0067"), sum({"DD0060", "DD0061", "DD0063", "DD0064", "DD0065", "DD0066"}), 1e-6);
        // Above the section are the head, the compression rings and at most one oil ring, less half a groove's wall.
        const double first_oil_ring = oil_rings == 0 ? 0 : get("DD0064") / oil_rings;
        EXPECT_NEAR(sum({"DD0060", "DD0063"}) + first_oil_ring - get("DD0069"), 0.0258, 1e-4) << oil_rings;
    }
    // The total has to match two breakdowns, one into eight parts and one into two.
    EXPECT_NEAR(get("DH0041"), sum({"DH0033", "DH0034", "DH0035", "DH0036", "DH0037", "DH0038", "DH0039", "DH0040"}),
                1e-6);
    EXPECT_NEAR(get("DH0041"), sum({"DH0046", "DH0048"}), 1e-6);
}

TEST(RodMasses, ATaperedShankIsATrapezoid) {
    // With the flange as wide as the web is thick, the section is a plain rectangle. The mean
    // depth of 30 mm gives 30 · 200 · 10 · 8e-6 = 0.48 kg.
    const RodMasses out = rod_masses({.density = 8000,
                                      .length = 200,
                                      .least_shank_depth = 20,
                                      .greatest_shank_depth = 40,
                                      .flange_width = 10,
                                      .web_thickness = 10},
                                     {});
    EXPECT_NEAR(out.shank, 30 * 200 * 10 * 8e-6, 1e-12);
    // 80 / 180 = 0.444 of the length, counted from the deeper end, to which the centre lies closer
    // than to the shallow one.
    EXPECT_NEAR(out.centre_ratio, (40 + 2 * 20) / (3.0 * (40 + 20)), 1e-12);
}

TEST_F(PistonAndRod, AFixedPinNeedsNeitherRetainersNorABushing) {
    recalculate({{"DA0007", 0}});
    EXPECT_EQ(get("DD0066"), 0);
    // 110 K · 0.08542 mm / (2 · 42³) · (60² - 42²)(46² - 42²) / (60² - 46²) · 1000
    EXPECT_NEAR(get("DI0043"), 27.615, 0.001);
    for (const char* suffix : {"dd", "dh", "di"}) EXPECT_THAT(table(suffix), HasSubstr("защемлен."));

    // DA0007 is still 0 here. Without the bushing its results must become 0 instead of keeping the
    // figures of the run above.
    recalculate({{"DH0005", 0}});
    for (Identifier id : {Identifier("DH0034"), {"DI0043"}, {"DI0044"}, {"DI0045"}}) EXPECT_EQ(get(id), 0) << id.utf8();
    EXPECT_GT(get("DI0055"), 1);
}

TEST_F(PistonAndRod, CrownHasSortedPrincipalStressesAndAPositiveEquivalent) {
    // The equivalent stress is the greatest principal stress minus the weighted least one. For 40
    // and -80 it is 120 with a weight of 1 and 60 with 0.25.
    for (const auto& [material, compression_weight] : {std::pair{1, 1.0}, {2, 0.25}}) {
        for (float heat_share : {0.0, 0.05, 0.3}) {
            recalculate({{"DA0004", material}, {"DE0008", heat_share}});
            for (int first : {32, 44, 56, 68}) {
                const auto row = [&](int offset) { return get(numbered("DE%04d", first + offset)); };
                // The third principal stress is zero, so the least is never above zero and the
                // greatest never below it. Hence the equivalent cannot be negative.
                std::array principal{row(3), row(7), 0.0F};
                std::ranges::sort(principal);
                EXPECT_THAT(principal, ::testing::ElementsAre(row(10), row(9), row(8)));
                EXPECT_NEAR(row(11), row(8) - compression_weight * row(10), 1e-3);
                EXPECT_GT(row(11), 0);
            }
        }
    }
    // A clamped edge cannot strain along itself.
    EXPECT_FLOAT_EQ(get("DE0060"), get("DE0007") * get("DE0056"));
}

// Each case sets one divisor to zero and reruns one program. The result that needs the divisor
// must stay as stored, and another result of the same program must still be worked out.
TEST_F(PistonAndRod, AZeroDivisorLeavesItsResultAndTheRestIsCalculated) {
    const struct {
        const char* program;
        Identifier zeroed;
        Identifier kept;
        Identifier calculated;
    } cases[] = {
        {"pistonmass", "AB0016", "DD0072", "DD0065"},     {"rodmass", "DH0002", "DH0032", "DH0033"},
        {"rodstrength", "DI0023", "DI0075", "DI0069"},    {"rodstrength", "DI0024", "DI0073", "DI0071"},
        {"rodstrength", "DI0001", "DI0064", "DI0059"},    {"rodstrength", "DH0003", "DI0047", "DI0076"},
        {"pistonstrength", "DD0026", "DE0088", "DE0080"}, {"pistonstrength", "DD0070", "DE0084", "DE0082"},
    };
    // An eighth is exact in binary, so the stored mark can be compared for equality.
    constexpr float mark = 0.125;
    for (const auto& [program, zeroed, kept, calculated] : cases) {
        SCOPED_TRACE(zeroed.utf8());
        // Loading the engine again undoes the zero and the marks of the case before.
        load_engine("diesel-i4");
        recalculate({});
        const float usual = get(calculated);
        set({{zeroed, 0}, {kept, mark}, {calculated, mark}});
        calculate({program});
        EXPECT_EQ(get(kept), mark);
        EXPECT_EQ(get(calculated), usual);
    }
}

}  // namespace
}  // namespace enginecalc::strength
