#include <cmath>

#include "calc/crank/dynamics/forces.hpp"
#include "calc/frame/units.hpp"
#include "tests/calc/crank/engine_fixture.hpp"

namespace enginecalc::crank {
namespace {

TEST(Kinematics, FollowsTheGeometryOfAnOffsetCylinderAtAnyPhase) {
    const Mechanism mechanism{.rod_ratio = 0.25, .offset = 5, .stroke = 100};
    const double phase = 102.5;
    const Kinematics kinematics = kinematics_of(mechanism, phase);
    for (int angle = 0; angle < cycle_degrees; angle += 7) {
        const double psi = radians(angle - phase);
        const double beta = std::asin(0.25 * std::sin(psi));
        const Position& position = kinematics[angle];
        EXPECT_NEAR(position.acceleration, std::cos(psi) + 0.25 * (std::cos(2 * psi) + 0.1 * std::sin(psi)), 1e-12);
        // The series of the rod angle is off by λ³/8 at most.
        EXPECT_NEAR(position.side, std::tan(beta), 0.0025);
        EXPECT_NEAR(position.tangential, std::sin(psi + beta) / std::cos(beta), 0.0025);
        EXPECT_NEAR(std::hypot(position.tangential, position.radial), position.rod, 1e-12);
    }
}

TEST(Masses, EachCrankOfAVeeCarriesTheBigEndsOfBothBanks) {
    const Mechanism mechanism{.layout = {2, 4}, .rod_mass = 2, .crank_mass = 3, .piston_mass = 1, .piston_share = 0.25};
    const Deviation deviations[] = {{}, {.piston_mass = 10}, {.rod_mass = 10}, {.piston_share = 20}};
    const Masses masses = split_masses(mechanism, deviations);
    EXPECT_DOUBLE_EQ(masses.cylinders[1].reciprocating, 1.1 + 0.5);
    EXPECT_DOUBLE_EQ(masses.cylinders[3].reciprocating, 1 + 0.6);
    EXPECT_DOUBLE_EQ(masses.rotating[0], 3 + 1.5 + 1.65);
    EXPECT_DOUBLE_EQ(masses.rotating[1], 3 + 1.5 + 1.4);
}

TEST(Masses, DeviationsFillTheWholePerCentsOfTheirField) {
    EXPECT_FLOAT_EQ(deviation_within(4, 0), -2);
    EXPECT_FLOAT_EQ(deviation_within(4, 0.9999), 1.9);
    EXPECT_FLOAT_EQ(deviation_within(0.8, 0.9999), -0.4);
}

TEST_F(CrankTrain, StoredDeviationsRepeatARandomRun) {
    workspace.set({{"DA0161", 2}, {"DT0013", 40}});
    workspace.calculate({"thermal 5", "dynamics"});
    const std::string drawn = workspace.table("fors");
    const auto masses = workspace.get_array("MJ0001");
    EXPECT_NE(std::count(masses.begin(), masses.end(), masses[0]), 4);
    EXPECT_THAT(drawn, HasSubstr("4 - ый цилиндр"));

    workspace.set("DA0161", 3);
    workspace.calculate({"dynamics"});
    EXPECT_EQ(workspace.table("fors"), drawn);
}

TEST_F(CrankTrain, RegimesWithoutPressureAreLeftOut) {
    replace_file("result/demofors.res", "earlier");
    workspace.calculate({"dynamics"});
    EXPECT_EQ(workspace.table("fors"), "earlier");

    workspace.set("MKS143", 7);
    workspace.calculate({"thermal 3", "dynamics", "runtorque", "journalload"});
    EXPECT_EQ(printed("fors", "nн [1/мин]"), workspace.get(speed_id(3)));
    EXPECT_EQ(workspace.get("MKS143"), 7);
    EXPECT_THAT(workspace.table("nab"), HasSubstr("Н Е   П Р О В О Д И Л С Я"));
    EXPECT_THAT(workspace.table("poly"), HasSubstr("4-й режим"));
    EXPECT_THAT(workspace.table("poly"), ::testing::Not(HasSubstr("3-й режим")));
}

}  // namespace
}  // namespace enginecalc::crank
