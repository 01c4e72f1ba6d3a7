/*
 * Tests the safety factors against fatigue and yield with a steel and stress raisers chosen for
 * easy arithmetic. Single cycles are judged first, then the combination of two factors, and last
 * the choice between the two sides of a part, which rests on the same judgement.
 */
#include "calc/strength/fatigue.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "calc/strength/stress_check.hpp"

namespace enginecalc::strength {
namespace {

// The threshold of this steel is (300 - 0.1 · 700) / (700 - 300) = 0.575.
constexpr Endurance steel{.fatigue_limit = 300, .yield_limit = 700, .mean_sensitivity = 0.1};
// The raisers multiply the amplitude by 1.6 / (0.64 · 1.25) = 2 and leave the mean alone.
constexpr StressRaisers doubling{.concentration = 1.6, .scale = 0.64, .surface = 1.25};

// Above the threshold, fatigue decides: an amplitude of 50 on a mean of 50 gives 300 / (2 · 50 +
// 0.1 · 50) = 300 / 105. Below it, yield does: 20 on 200 gives 700 / (2 · 20 + 200). The sign of
// the mean does not count, and no stress gives 0 rather than infinity.
TEST(SafetyFactor, IsTakenAgainstTheLimitThatIsReachedFirst) {
    const struct {
        const char* name;
        StressCycle cycle;
        double safety;
    } cases[] = {
        {"symmetric", {50, -50}, 3},
        {"pulsating tension", {100, 0}, 300.0 / 105},
        {"pulsating compression", {0, -100}, 300.0 / 105},
        {"mostly steady tension", {220, 180}, 700.0 / 240},
        {"mostly steady compression", {-180, -220}, 700.0 / 240},
        {"extremes the other way round", {0, 100}, 300.0 / 105},
        {"no stress", {0, 0}, 0},
    };
    for (const auto& [name, cycle, safety] : cases)
        EXPECT_NEAR(safety_factor(cycle, doubling, steel), safety, 1e-12) << name;
}

TEST(SafetyFactor, HasNoJumpAtTheThreshold) {
    const auto at = [](double amplitude) { return safety_factor({200 + amplitude, 200 - amplitude}, doubling, steel); };
    // An amplitude of 57.5 is doubled to 115, which is 0.575 of the mean of 200. Both formulas
    // give 2.222 there: 300 / 135 and 700 / 315.
    EXPECT_NEAR(at(57.5 - 1e-6), at(57.5 + 1e-6), 1e-6);
}

TEST(SafetyFactor, CombinesNormalAndShearStress) {
    // 3 · 4 / √(3² + 4²) = 12 / 5.
    EXPECT_DOUBLE_EQ(combined_safety(3, 4), 2.4);
    EXPECT_EQ(combined_safety(0, 0), 0);
}

TEST(WorseSide, IsTheSecondOnlyIfItsMeanIsGreaterInWholeMegapascals) {
    std::vector<Curve> taken;
    const auto check = [&](float second_mean) {
        const std::array means{10.1F, second_mean};
        return check_worse_side(
            on_both_sides([&](int side, int angle) { return means[side] + (angle % 2 == 0 ? 1 : -1) * (5 + side); }),
            doubling, steel, [&](const Curve& stress) { taken.push_back(stress); });
    };
    // Both means cut down to 10, and a tie goes to the first side. Rounding would turn 10.9 into
    // 11 and choose the second. The larger amplitude of the second side, 6 against 5, has no say.
    EXPECT_NEAR(check(-10.9F).judged.amplitude(), 5, 1e-5);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_FLOAT_EQ(taken[0][0], 15.1F);

    const StressCheck second = check(-11.5F);
    EXPECT_EQ(second.judged.mean(), -11.5);
    // Only the curve of the judged side is handed over, so each check adds one.
    ASSERT_EQ(taken.size(), 2);
    EXPECT_EQ(taken[1][0], -5.5);
    EXPECT_NEAR(second.safety, 300 / (12 + 1.15), 1e-9);
    EXPECT_NEAR(second.first_side.max, 15.1, 1e-5);
}

}  // namespace
}  // namespace enginecalc::strength
