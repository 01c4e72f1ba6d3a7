/*
 * Tests the loads on crank pins and main journals and the wear that follows from them. Constant
 * rod forces reduce each load to a sum that can be done by hand, with the signs showing how
 * neighbouring cranks are turned against each other. Further tests feed made-up curves to the loop
 * mean, the wear diagram and the search for the oil hole.
 */
#include "calc/crank/journalload/loads.hpp"
#include "calc/crank/journalload/wear.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::crank {
namespace {

template <class Array>
Array filled(float value) {
    Array values;
    values.fill(value);
    return values;
}

RodForces steady_forces(const std::vector<std::pair<float, float>>& cylinders) {
    RodForces forces;
    for (const auto& [tangential, radial] : cylinders) {
        forces.tangential.push_back(filled<Curve>(tangential));
        forces.radial.push_back(filled<Curve>(radial));
    }
    return forces;
}

void expect_load(const PolarLoad& load, double tangential, double radial) {
    // The last point stands for the whole curve, since the forces do not change with the angle.
    EXPECT_NEAR(load.tangential.back(), tangential, 1e-6);
    EXPECT_NEAR(load.radial.back(), radial, 1e-6);
}

TEST(JournalLoads, InlineJournalTakesHalfOfEitherNeighbour) {
    const LoadedShaft shaft{.layout = {1, 3}, .crank_angles = {0, 180, 90}};
    const RodForces forces = steady_forces({{3, 4}, {1, 2}, {6, 8}});
    expect_load(pin_load(shaft, forces, 0), -3, -4);
    // The neighbour is seen from the first crank's own axes; at half a turn both its components
    // change sign.
    expect_load(main_journal_load(shaft, forces, 0, 100), -(3 - 1) / 2., -(4 - 2) / 2.);
    // Here the neighbour is turned by -90°, so its radial 8 enters the tangential sum as -8 and
    // its tangential 6 the radial one as +6.
    expect_load(main_journal_load(shaft, forces, 1, 100), -(1 - 8) / 2., -(2 + 6) / 2.);
    // The last journal has a crank on one side only and takes half of 6 and 8.
    expect_load(main_journal_load(shaft, forces, 2, 100), -3, -4);
}

TEST(JournalLoads, CounterweightsRelieveTheJournalOfASplitPinCrank) {
    LoadedShaft shaft{.layout = {2, 2}, .stroke = 100, .pin_angle = 90, .crank_mass = 4, .crank_angles = {0}};
    const RodForces forces = steady_forces({{3, 4}, {1, 2}});
    expect_load(pin_load(shaft, forces, 0), -(3 - 2), -(4 + 1));

    // The weights make 1 · 100 + 2 · 50 = 200 kg·mm, as much as the crank's 4 · 50. At 225° they
    // stand opposite 45°, the middle of the split pin, so only half the pin load is left.
    shaft.weights = {{1, 100, 225}, {2, 50, 225}};
    expect_load(main_journal_load(shaft, forces, 0, 100), -0.5, -2.5);
}

TEST(JournalLoads, LoopMeanCoversTheStretchAroundTheMaximum) {
    auto load = filled<ClosedCurve>(1);
    EXPECT_EQ(figures_of(load).loop_mean, 1);

    load[100] = 50;
    std::ranges::copy(std::array{20, 60, 40}, load.begin() + 360);
    // Averages 20, 60 and 40 around the maximum; the separate peak of 50 at 100° stays out.
    EXPECT_EQ(figures_of(load).loop_mean, 40);

    // The loop does not run on from the end of the cycle.
    load[0] = 90;
    load[1] = 70;
    load[719] = 30;
    // Only 90 and 70 count. Taking in the 30 at 719° would give about 63.
    EXPECT_EQ(figures_of(load).loop_mean, 80);
}

TEST(Wear, ALoadWearsTheSectorAroundItInEitherTurn) {
    ClosedCurve load{};
    load[370] = 5;
    const WearDiagram wear = wear_diagram(load, 2);
    // 370° is 10° into the second turn, and the sector reaches 60° to either side: from just past
    // 310° through zero to 70°. The depth is 5 · 2 = 10.
    for (int angle = 0; angle <= 360; ++angle) EXPECT_EQ(wear[angle], angle <= 70 || angle > 310 ? 10 : 0) << angle;
}

TEST(Wear, OilHoleLiesOppositeTheLongestZoneOfLowWear) {
    struct Case {
        std::vector<std::pair<int, int>> worn;  ///< from, until
        int length;
        int hole;
    };
    // In the second case the zone runs through zero, from 250° to 99°: 110 + 100 = 210 values with
    // the middle at 354°, so the hole lies at 174°. In the third, 100° to 259° beats the shorter
    // gap from 20° to 59°.
    const Case cases[] = {
        {{}, 0, 179},
        {{{100, 250}}, 210, 174},
        {{{0, 20}, {60, 100}, {260, 361}}, 160, 359},
    };
    for (const auto& [worn, length, hole] : cases) {
        auto wear = filled<WearDiagram>(1);
        for (const auto& [from, until] : worn) std::fill(wear.begin() + from, wear.begin() + until, 2);
        EXPECT_EQ(figures_of(wear).zone_length, length);
        EXPECT_EQ(figures_of(wear).oil_hole_angle, hole);
    }
}

}  // namespace
}  // namespace enginecalc::crank
