/*
 * Tests the sizing of the flywheel and the speed curve that follows from a torque curve. Two tests
 * use a harmonic torque whose surplus work is known exactly; the third runs the programs in a
 * workspace and checks the log of a study.
 */
#include <cmath>

#include "calc/crank/flywheel/rotation.hpp"
#include "calc/frame/units.hpp"
#include "tests/calc/crank/engine_fixture.hpp"

namespace enginecalc::crank {
namespace {

/// 200 + 100·cos 2φ N·m, whose surplus over a quarter turn is 100 J.
Curve harmonic_torque() {
    Curve torque;
    for (int angle = 0; angle < cycle_degrees; ++angle) torque[angle] = 200 + 100 * std::cos(radians(2 * angle));
    return torque;
}

TEST(Flywheel, StoresTheSurplusWorkOfAHarmonicTorque) {
    // The inertia is the surplus work over non-uniformity times speed squared: 100 / (0.01 · 100²)
    // = 1 kg·m².
    const FlywheelSize size = size_flywheel(
        {.rated_speed = 3000 / pi, .non_uniformity = 0.01, .flywheel_share = 80, .diameter = 400}, harmonic_torque());
    // ω = 100 rad/s; the trapezoids are off by one part in 10000.
    EXPECT_NEAR(size.engine_inertia, 1, 2e-4);
    // The flywheel's 80 per cent of the inertia sits at a radius of 0.2 m, which makes 20 kg.
    EXPECT_NEAR(size.mass, 0.8 / (0.2 * 0.2), 4e-3);
}

TEST(Flywheel, AStallingStepKeepsTheSpeed) {
    // Against at most 300 N·m of torque, a load of 1000 takes some 12 J per degree, while this
    // inertia holds only about half a joule at 100 rev/min.
    const Rotation rotation = integrate_rotation(harmonic_torque(), 1000, 100, 0.01);
    EXPECT_FLOAT_EQ(rotation.extremes.min, angular_speed(100));
    EXPECT_EQ(rotation.non_uniformity, 0);
}

TEST_F(CrankTrain, AStudyLogsEveryRegimeOnOneFlywheel) {
    workspace.calculate({"thermal 3", "thermal 5", "dynamics"});
    workspace.set({{"ALF001", 1}, {"ALF002", 2}, {"ISL001", 5}});
    workspace.calculate({"runtorque", "flywheel"});
    // Two programs log two regimes each, so the counter goes from 5 to 9 and the entries land at 5
    // to 8.
    EXPECT_EQ(workspace.get("ISL001"), 9);
    EXPECT_EQ(workspace.get_array("ISLM01")[5], workspace.get("MKS341"));
    EXPECT_EQ(workspace.get_array("ISLM02")[6], workspace.get("MKS542"));
    EXPECT_EQ(workspace.get_array("ISLO03")[7], workspace.get("DZ0345"));
    EXPECT_EQ(workspace.get_array("ISLO01")[8], workspace.get("OMEG51"));

    const float inertia = workspace.get("DA0158");
    // Rules out that the equality below compares two zeros.
    EXPECT_GT(inertia, 0);
    workspace.set({{"DZ0545", 0.1}, {"ALF002", 1}});
    workspace.calculate({"flywheel"});
    EXPECT_EQ(workspace.get("DA0158"), inertia);
    EXPECT_EQ(workspace.get("ISL001"), 9);
}

}  // namespace
}  // namespace enginecalc::crank
