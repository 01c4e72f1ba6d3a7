/*
 * Tests the curve fits behind the bearing calculation and then the two bearing programs that use
 * them. The fits are held to published figures and to the way they should behave between and at
 * the edges of their bands. The programs are fed stored loads chosen to give round pressures, so
 * that a wrong pick shows at once.
 */
#include "calc/frame/units.hpp"
#include "calc/systems/bearing_fits.hpp"
#include "calc/systems/oil_grades.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::systems {
namespace {

using namespace test;

TEST(BearingFits, EccentricityFollowsRaimondiAndBoyd) {
    // Their full bearing with l/d = 1: the Sommerfeld number and the eccentricity.
    const std::pair<double, double> published[] = {{0.631, 0.2}, {0.264, 0.4}, {0.121, 0.6}, {0.0446, 0.8}};
    for (const auto& [sommerfeld, eccentricity] : published) {
        // Measured: the fit lies higher, on the side of a thinner film, by 0.077, 0.075, 0.058 and 0.025.
        const double excess = polinom_F(1 / (2 * pi * sommerfeld), 1) - eccentricity;
        EXPECT_GT(excess, 0) << sommerfeld;
        EXPECT_LT(excess, 0.08) << sommerfeld;
    }
}

TEST(BearingFits, AShorterBearingRunsMoreEccentric) {
    double longer = 0;
    // Each ratio lies in a different band of the fit. Two from the same band would give equal
    // values and fail the strict comparison.
    for (double lambda : {1.5, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}) {
        const double eccentricity = polinom_F(0.8, lambda);
        EXPECT_GT(eccentricity, longer) << lambda;
        longer = eccentricity;
    }
}

TEST(BearingFits, AnEdgeBelongsToTheBandAboveItExceptTheLast) {
    // Within a band the fit does not depend on the ratio, so equal values mean the same band.
    for (double edge : {0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 1.1, 1.4}) {
        for (double load : {1.0, 10.0}) EXPECT_EQ(polinom_F(load, edge), polinom_F(load, edge + 0.01)) << edge;
    }
    // The last edge, 2.5, goes with the band below it.
    EXPECT_EQ(polinom_F(10, 2.5), polinom_F(10, 2.4));
    EXPECT_NE(polinom_F(10, 2.5), polinom_F(10, 2.6));
    for (double edge : {0.35, 0.45, 0.6}) EXPECT_EQ(polinom_ksi(0.8, edge), polinom_ksi(0.8, edge + 0.01)) << edge;
}

TEST(BearingFits, EndFlowIsContinuousAcrossItsCurvesUnderLoad) {
    for (double lambda : {0.3, 0.4, 0.5, 0.7}) {
        EXPECT_NEAR(polinom_qt(0.8, lambda - 1e-6), polinom_qt(0.8, lambda + 1e-6), 1e-5) << lambda;
    }
    // At a load of 0.5 the ratio 0.39 still gives exactly the value for 0.3.
    EXPECT_EQ(polinom_qt(0.5, 0.39), polinom_qt(0.5, 0.3));
}

TEST(OilGrades, EveryOilThinsWithHeatToAnEngineOilsViscosity) {
    for (int type = 0; type <= 11; ++type) {
        // The grades run from 8 to 12 mm²/s at 100 °C, which is 6 to 11 mPa·s.
        EXPECT_NEAR(polinom_mju(type, 100).value(), 9e-9, 3e-9) << type;
        // An empty result would compare as less than any number, but value() has already thrown
        // for it at 100 °C.
        EXPECT_GT(polinom_mju(type, 80), polinom_mju(type, 100)) << type;
    }
}

TEST(Bearings, TakeLoadsAndSpeedFromTheSelectedRegimeAndJournal) {
    const Workspace workspace;
    workspace.set({{"CD0040", 2}, {"CD0041", 3}, {"BA0195", 1500}});
    // 23.8 kN over 68 × 35 mm and 24 kN over 75 × 32 mm are both 10 MPa. The 50 would give 21 MPa
    // if it were picked.
    workspace.set({{"RSS231", 50}, {"RSS233", 11.9}, {"RSS234", 23.8}, {"RKS231", 24}, {"RKS233", 6}, {"RKS234", 12}});
    workspace.calculate({"pinbearing", "mainbearing"});

    // The shells are 68 × 35 and 75 × 32 mm.
    EXPECT_FLOAT_EQ(workspace.get("CD0008"), 10);
    EXPECT_FLOAT_EQ(workspace.get("CD0109"), 10);
    // The load number is p·ψ² / (μ·ω). The 5 MPa come from 11.9 kN on the pin's shell.
    EXPECT_NEAR(workspace.get("CD0011"), 5 * square(0.00098) / workspace.get("CD0012") / angular_speed(1500), 1e-5);
    EXPECT_THAT(workspace.table("cd1"), HasSubstr("nкв [1/мин-1] │    1500   │"));
}

TEST(Bearings, AnOilWithoutAFitKeepsTheStoredViscosity) {
    const Workspace workspace;
    workspace.set({{"CD0000", 12}, {"CD0012", 2e-8}, {"CD0112", 0}});
    workspace.calculate({"pinbearing"});
    EXPECT_EQ(workspace.get("CD0012"), 2e-8F);
    // Type 12 has no fit, so the viscosity has to come from the store, and the zero there is
    // refused.
    EXPECT_THAT(workspace.refusal("mainbearing"), HasSubstr("CD0112"));

    // Type 11 has a fit, so the same stored zero no longer stops the program.
    workspace.set("CD0000", 11);
    workspace.calculate({"mainbearing"});
    EXPECT_THAT(workspace.table("cd1"), HasSubstr("│  тип 11   │"));
}

}  // namespace
}  // namespace enginecalc::systems
