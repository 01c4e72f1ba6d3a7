/*
 * Checks the forces and stresses of one crank against statics worked out by hand. A made-up crank
 * section with its rod forces goes to main_journal_reactions, and the reactions then go on to the
 * crankpin and web checks. These hand their stress curves to a callback in a fixed order, and the
 * tests pick curves by position, so that order matters. The last test works through the workspace
 * instead, comparing a stored array and printed tables for several crank numbers.
 */
#include <cmath>
#include <complex>

#include "calc/frame/units.hpp"
#include "calc/strength/journalstrength/journals.hpp"
#include "calc/strength/webstrength/webs.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::strength {
namespace {

using namespace test;

// The phase sets two rods apart, so that a mix-up between them shows in the sums. At angle 90 and
// phase 0 the radial force is 10 and the tangential one 3 + 12 = 15, in kilonewtons.
ForceCycle rod_forces(int phase) {
    ForceCycle forces;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        forces.radial[angle] = 10 + 30 * std::cos(radians(angle + phase));
        forces.tangential[angle] = 3 + 12 * std::sin(radians(angle + phase));
    }
    return forces;
}

/// A lopsided crank 130 mm long, of radius 50 mm, at 200 rad/s: a kilogram on the pin pulls with 2000 N.
CrankSection lopsided_crank(int banks, double split_angle) {
    // 6000 / π turns a minute are 200 rad/s, and 0.05 m · 200² gives the 2000 N per kilogram. The
    // length is two half journals, two webs and the pin: 20 + 20 + 50 + 20 + 20 = 130.
    return {.rated_speed = 6000 / pi,
            .stroke = 100,
            .rods = banks,
            .journal_length = 40,
            .pin_length = 50,
            .web_thickness = 20,
            .pin_mass = 1,
            .split_angle = split_angle,
            .engine = {banks, 4},
            .number = 1,
            .sides = {{{0.8, 31, 2, 60, 28, 170}, {0.6, 29, 1.5, 70, 33, 215}}},
            .cylinders = {rod_forces(0), rod_forces(90)}};
}

constexpr Endurance endurance{300, 700, 0.1};
constexpr StressRaisers plain{1, 1, 1};

TEST(Reactions, BalanceTheLoadsAndTheirMoments) {
    using Force = std::complex<double>;  // radial + i·tangential
    const auto turn = [](double angle) { return std::polar(1.0, radians(angle)); };
    for (const auto& [banks, split] : {std::pair{1, 0}, {2, 0}, {2, 30}}) {
        const CrankSection crank = lopsided_crank(banks, split);
        const Reactions reactions = main_journal_reactions(crank);
        for (int angle : {0, 100, 375}) {
            const auto at = [&](const ForceCycle& cycle) {
                return Force(cycle.radial[angle], cycle.tangential[angle]);
            };
            // The negated conjugate makes the rod's radial force act against the centrifugal pull
            // and leaves its tangential force positive. The factor 1000 turns kilonewtons into
            // newtons, and two rods share the pin's 2000 N equally.
            const auto on_pin = [&](int rod) {
                return 2000.0 / crank.rods - 1000.0 * std::conj(at(crank.cylinders[rod]));
            };
            // Positions run from the middle of the front journal. Those of the second side are
            // given from the rear, so 29 becomes 130 - 29 = 101 and 33 becomes 97. A mass of 2 at
            // radius 60 pulls with 2 · 0.06 · 200² = 4800 N.
            std::vector<std::pair<Force, double>> loads{{1600, 31},
                                                        {4800.0 * turn(170), 28},
                                                        {1200.0 * turn(split), 101},
                                                        {4200.0 * turn(215), 97},
                                                        {on_pin(0), banks == 1 ? 65 : 52.5}};
            if (banks == 2) loads.emplace_back(on_pin(1) * turn(split), 77.5);

            Force force = -at(reactions[0]) - at(reactions[1]);
            // Moments are taken about the front journal, so its own reaction has no arm.
            Force moment = -at(reactions[1]) * 130.0;
            for (const auto& [load, position] : loads) {
                force += load;
                moment += load * position;
            }
            // The curves have seven digits.
            EXPECT_LT(std::abs(force), 0.01) << banks << " banks split by " << split << " at " << angle;
            EXPECT_LT(std::abs(moment), 1) << banks << " banks split by " << split << " at " << angle;
        }
    }
}

TEST(Crankpin, BendsTheSameSeenFromEitherJournal) {
    CrankSection crank = lopsided_crank(1, 0);
    const Journal pin{70, 20, plain, plain, {}};
    const JournalsInput in{
        .first_hole_angle = 60, .second_hole_angle = 5, .pin = pin, .steel = {900, endurance, endurance}};
    // The crankpin's check hands over its torsion, then its bending.
    const auto bending = [&] {
        // The reactions are worked out anew on each call, because the sides are swapped between
        // the two calls.
        std::vector<Curve> stresses;
        check_crankpin(crank, main_journal_reactions(crank), in,
                       [&](const Curve& stress) { stresses.push_back(stress); });
        // An ASSERT cannot stand here, since it returns nothing and the lambda returns a curve.
        EXPECT_EQ(stresses.size(), 2);
        return stresses.back();
    };
    const Curve from_front = bending();
    std::swap(crank.sides[0], crank.sides[1]);
    const Curve from_rear = bending();

    // Two curves of zeros would agree as well, so the stress has to be a real one first.
    EXPECT_GT(extremes_of(from_front).max, 5);
    EXPECT_THAT(from_rear, ::testing::Pointwise(::testing::FloatNear(1e-4), from_front));
}

TEST(Webs, PassTheTorqueOfThePinAndTwistLikeRectangles) {
    CrankSection crank = lopsided_crank(1, 0);
    // Without masses at the sides, only the pin and the rod load the webs.
    crank.sides = {};
    WebsInput in{.width = 80,
                 .area = 80 * 20e-6,
                 .steel = {900, endurance, endurance},
                 .steel_in_tension = endurance,
                 .for_shear = plain,
                 .for_normal = plain};
    in.torques[0].fill(200);
    // Millimetres of crank radius times kilonewtons are newton metres: at 90° this adds 50 · 15 =
    // 750.
    for (int angle = 0; angle < cycle_degrees; ++angle)
        in.torques[1][angle] = 200 + 50 * crank.cylinders[0].tangential[angle];
    std::vector<Curve> stresses;
    const WebStrength out =
        check_webs(crank, main_journal_reactions(crank), in, [&](const Curve& stress) { stresses.push_back(stress); });

    // Torsion, bending, tension, transverse bending and their sum. At 90° the rod adds 750 N·m, half of it ahead of
    // the pin's middle.
    ASSERT_EQ(stresses.size(), 5);
    // 200 + 375 = 575 N·m over a section modulus of 20 · 80² / 6 = 21333 mm³ is 26.95 MPa.
    EXPECT_NEAR(stresses[3][90], 575e3 / (20 * 80 * 80 / 6.0), 1e-4);
    // Saint-Venant's factor for sides of 4 to 1 is 0.282; the fitted formula is good to 5 %.
    EXPECT_NEAR(out.torsion_modulus / (80 * 20 * 20e-9), 0.282, 0.014);
}

TEST(CrankPrograms, AgreeOnTheReactionsAndTakeTheLastCrankForOneThatIsNotThere) {
    const Workspace workspace;
    workspace.load_engine("diesel-v8");
    workspace.set({{"HA0010", 30}, {"HM0001", 4}});
    workspace.calculate_all();
    // These are the results for crank 4. The numbers 0, 5 and -1 must repeat them exactly, to the
    // last bit of the array and the last character of both tables.
    const std::vector<float> reaction = workspace.get_array("HR0011");
    const std::string tables = workspace.table("shei") + workspace.table("shek");

    for (float number : {0, 5, -1}) {
        workspace.set("HM0001", number);
        workspace.calculate({"webstrength", "journalstrength"});
        EXPECT_EQ(workspace.get_array("HR0011"), reaction) << number;
        EXPECT_EQ(workspace.table("shei") + workspace.table("shek"), tables) << number;
    }
}

}  // namespace
}  // namespace enginecalc::strength
