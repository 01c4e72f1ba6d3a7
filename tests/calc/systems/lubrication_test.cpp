/*
 * Checks two parts of the oil system against relations worked out by hand: the oilpump program
 * through a workspace, and steady_rotation by a direct call.
 */
#include "calc/frame/units.hpp"
#include "calc/systems/centrifuge/rotor.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::systems {
namespace {

using namespace test;

TEST(OilPump, GearsAtHalfTheSpeedAreTwiceAsLong) {
    const Workspace workspace;
    workspace.set("FA0004", 1);
    workspace.calculate({"oilpump"});
    // Both figures must be read before FA0004 changes, because the second run replaces them.
    const float length = workspace.get("FA0019");
    const float tip_speed = workspace.get("FA0017");

    workspace.set("FA0004", 2);
    workspace.calculate({"oilpump"});
    EXPECT_FLOAT_EQ(workspace.get("FA0019"), 2 * length);
    EXPECT_FLOAT_EQ(workspace.get("FA0017"), tip_speed / 2);
}

TEST(Centrifuge, TheNozzlesOfAFreeRotorMoveAsFastAsTheJets) {
    const Centrifuge out = steady_rotation({.circulating_flow = 4e-4,
                                            .oil_density = 900,
                                            .jet_contraction = 0.9,
                                            .nozzle_diameter = 2,
                                            .nozzle_radius = 40,
                                            .discharge_factor = 0.8,
                                            .flow_share = 0.5});
    // Half of the 4e-4 flow, split over two nozzles, is 1e-4 for each, through a 2 mm bore of
    // π·1e-6 m² narrowed by 0.9: about 35.4 m/s.
    const double jet_velocity = 1e-4 / (0.9 * pi * 1e-6);
    // The 0.04 is the nozzle radius of 40 mm in metres.
    EXPECT_NEAR(angular_speed(out.speed) * 0.04, jet_velocity, 1e-9);
    EXPECT_EQ(out.power, 0);
}

}  // namespace
}  // namespace enginecalc::systems
