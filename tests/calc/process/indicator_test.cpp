/*
 * Tests the drawn indicator diagram by itself and then through the indicator program. The diagram
 * tests share one input without roundings and change copies of it, so that a rounded curve can be
 * compared with the sharp one. The last test runs thermal before indicator in one Workspace, since
 * it is about the second replacing the curves of the first.
 */
#include <cmath>

#include "calc/process/indicator/diagram.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::process {
namespace {

using namespace test;

constexpr DiagramInput sharp{.fuel_kind = 1,
                             .stroke = 100,
                             .compression_ratio = 9,
                             .rod_ratio = 0.25,
                             .ambient_pressure = 0.1,
                             .intake_pressure = 0.09,
                             .compression_pressure = 2.2,
                             .peak_pressure = 5,
                             .polytrope_end_pressure = 0.45,
                             .release_pressure = 0.3,
                             .exhaust_pressure = 0.12,
                             .compression_exponent = 1.37,
                             .expansion_exponent = 1.25};

TEST(IndicatorDiagram, WithoutRoundingsEnclosesTheWorkOfTwoPolytropes) {
    // The work of a polytrope between the ends of the stroke, divided by the swept volume. At a
    // ratio of 9 that volume is 8/9 of the one at the bottom, hence the factor 9 / 8.
    const auto mean = [](double bottom_pressure, double n) {
        return bottom_pressure * 9 / 8 * (std::pow(9, n - 1) - 1) / (n - 1);
    };
    // The trapezium rule in steps of a degree, one of which spans the jump at top dead centre.
    EXPECT_NEAR(draw_indicator_diagram(sharp).indicated_pressure, mean(0.45, 1.25) - mean(0.09, 1.37), 1e-3);
}

TEST(IndicatorDiagram, RoundingsNarrowerThanADegreeStayFinite) {
    DiagramInput in = sharp;
    in.intake_settles = in.burn_advance = in.peak_lag = in.release_advance = in.exhaust_settles = 0.5;
    in.polytrope_lag = 0.75;
    // Roundings this narrow reach no whole degree beside their corner, so the curves agree
    // exactly. NAN equals nothing, so it would fail here too.
    EXPECT_EQ(draw_indicator_diagram(in).pressure, draw_indicator_diagram(sharp).pressure);
}

TEST(IndicatorDiagram, RoundingsPassThroughTheCharacteristicPoints) {
    DiagramInput in = sharp;
    in.intake_settles = in.burn_advance = 20;
    in.peak_lag = 12;
    in.polytrope_lag = in.exhaust_settles = 30;
    in.release_advance = 50;
    const Curve rounded = draw_indicator_diagram(in).pressure;
    const Curve corners = draw_indicator_diagram(sharp).pressure;
    EXPECT_FLOAT_EQ(rounded[360], 2.2);
    EXPECT_FLOAT_EQ(rounded[372], 5);
    EXPECT_FLOAT_EQ(rounded[540], 0.3);
    // The joints are where the roundings end: 0 + 20, 360 - 20, 360 + 30, 540 - 50 and 540 + 30.
    // There the curve must meet the sharp one without a jump.
    for (int joint : {20, 340, 390, 490, 570}) {
        EXPECT_EQ(rounded[joint], corners[joint]);
        EXPECT_NEAR(rounded[joint - 1], rounded[joint + 1], 0.15 * rounded[joint]) << joint;
    }
}

// Followed back from 0.45 at the bottom, the polytrope reaches 0.45 * 9^1.25, about 7, at top dead
// centre, which is above the peak pressure of 5.
TEST(IndicatorDiagram, OnlyADieselsPolytropeIsHeldDownToThePeakPressure) {
    DiagramInput in = sharp;
    EXPECT_GT(draw_indicator_diagram(in).pressure[365], 6);
    in.fuel_kind = 2;
    EXPECT_EQ(draw_indicator_diagram(in).pressure[365], 5);
}

TEST(Indicator, ReplacesTheSimulatedCurvesWhateverTheStudySwitchesHold) {
    const Workspace workspace;
    workspace.set({{"EPS001", 1}, {"ALF001", 1}, {"DA0143", 180}});
    workspace.calculate({"thermal 5", "indicator 5"});
    EXPECT_EQ(workspace.get_array("PIN500")[360], workspace.get("BC0011"));
    // PIN501 runs 180 degrees late, so its angle 0 holds the pressure of angle 540.
    EXPECT_EQ(workspace.get_array("PIN501")[0], workspace.get("BC0016"));
    EXPECT_THAT(workspace.table("ind5"), HasSubstr("│ Цилиндр # 4 "));

    workspace.set("DA0143", -1);
    EXPECT_THAT(workspace.refusal("indicator 5"), HasSubstr("DA0143"));
}

}  // namespace
}  // namespace enginecalc::process
