/*
 * Checks the curves over engine speed against figures worked by hand, then the refusal of
 * coefficients that leave the rated speed without torque.
 */
#include "calc/process/speedchar/characteristic.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::process {
namespace {

using namespace test;

TEST(SpeedCharacteristic, MatchesAPetrolEngineWorkedByHand) {
    const SpeedCharacteristic out = spread_over_speeds({.fuel_kind = 1,
                                                        .strokes = 4,
                                                        .charge_density = 1.2,
                                                        .excess_air = 1,
                                                        .stoichiometric_air = 15,
                                                        .displacement = 2.4,
                                                        .stroke = 90,
                                                        .power = 100,
                                                        .consumption = 300,
                                                        .power_constant = 0.6,
                                                        .power_slope = 1.4,
                                                        .consumption_constant = 1,
                                                        .consumption_slope = 1,
                                                        .speeds = {1000, 2000, 3000, 4000, 5000, 5500}});
    // At 3000 of the rated 5000 the speed ratio x is 0.6, and the power is 100 * (0.6x + 1.4x² -
    // x³) = 100 * (0.36 + 0.504 - 0.216) = 64.8.
    EXPECT_NEAR(out.points[2].power, 64.8, 1e-9);
    EXPECT_NEAR(out.points[2].effective_torque, 206.26, 0.01);
    EXPECT_NEAR(out.points[4].fuel_flow, 30, 1e-9);
    // The greatest torque among the listed speeds over the rated one: 0.6 + 1.4x - x² is 1.08 at
    // both 3000 and 4000. The curve's own peak of 1.09, at x = 0.7, lies between them and does not
    // count.
    EXPECT_NEAR(out.adaptability, 1.08, 1e-9);
    EXPECT_EQ(out.points[0].excess_air, 0.8958);
    EXPECT_EQ(out.points[1].excess_air, 1);
    // Nothing is lost to friction here.
    EXPECT_NEAR(out.points[2].indicated_torque, out.points[2].effective_torque, 1e-9);
}

TEST(Speedchar, RefusesACurveWithoutRatedTorque) {
    const Workspace workspace;
    // At rated speed the same formula gives 0.25 + 0.75 - 1 = 0, and the adaptability would be
    // divided by that torque.
    workspace.set({{"BB0022", 0.25}, {"BB0023", 0.75}});
    EXPECT_THAT(workspace.refusal("speedchar"), HasSubstr("BB0023"));
}

}  // namespace
}  // namespace enginecalc::process
