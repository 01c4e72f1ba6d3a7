/*
 * Checks the balancing of crank trains at two levels. One group of tests hands shafts built by
 * `shaft_of` straight to the calculation and compares the resultants with figures worked out by
 * hand. The `CrankTrain` tests put numbered inputs into a workspace instead, run programs by name,
 * and read back cells, curves and the printed table. Many expected figures rest on the loads that
 * `shaft_of` sets up, so changing its speed, stroke, pitch or masses means working them out again.
 */
#include "calc/crank/balance/balance.hpp"

#include "calc/crank/balance/manufacturing.hpp"
#include "calc/crank/balance/overturning.hpp"
#include "tests/calc/crank/engine_fixture.hpp"

namespace enginecalc::crank {
namespace {

/// In N or N·m: what masses and angles of 32 bits leave of loads of some 10 kN.
constexpr double residue = 0.02;

/// At ω = 200 rad/s on r = 50 mm a kilogram gives 2 kN: Kr = 6 kN, C = 4 kN.
Crankshaft shaft_of(int banks, std::vector<float> crank_angles, double bank_angle = 0) {
    // The second layout figure counts cylinders while the angles count cranks: two banks with four
    // angles make eight cylinders on four cranks.
    return {.layout = {banks, banks * static_cast<int>(crank_angles.size())},
            .speed = 6000 / pi,
            .stroke = 100,
            .pitch = 120,
            .rotating_mass = 3,
            .reciprocating_mass = 2,
            .rod_ratio = 0.25,
            .bank_angle = bank_angle,
            .firing_step = 180,
            .web_distance = 25,
            .crank_angles = crank_angles};
}

const Crankshaft one = shaft_of(1, {0});
const Crankshaft three = shaft_of(1, {0, 120, 240});
const Crankshaft four = shaft_of(1, {0, 180, 180, 0});
const Crankshaft square_twin = shaft_of(2, {0}, 90);
const Crankshaft square_eight = shaft_of(2, {0, 270, 90, 180}, 90);

// Force and moment are both checked, since forces that cancel in sum can still leave a couple.
void expect_none(const Resultant& resultant) {
    EXPECT_NEAR(resultant.force.magnitude(), 0, residue);
    EXPECT_NEAR(resultant.moment.magnitude(), 0, residue);
}

TEST(Direction, HoldsForLoadsOfAnySize) {
    for (double size : {700.0, 37900.0, 1e7}) {
        // The angles include the axes, where one component vanishes, and 359, just short of the
        // wrap to 0.
        for (double angle : {0, 30, 90, 135, 180, 250, 270, 359}) {
            EXPECT_NEAR(direction_of(size * Phasor::at(angle)), angle, 1e-6);
        }
    }
    // With components of only 0.5 the result is exactly 0, not the angle that their signs would
    // give.
    EXPECT_EQ(direction_of({-0.5, 0.5}), 0);
}

TEST(Balance, InlineSixIsFreeOfForcesAndMoments) {
    Crankshaft six = shaft_of(1, std::vector<float>(6));
    six.firing_step = 120;
    // Each crank angle is the firing angle less whole turns: 480 gives 120, 600 gives 240 and 360
    // gives 0.
    six.crank_angles = crank_angles_from_firing(six, std::vector<double>{0, 480, 240, 600, 120, 360});
    EXPECT_THAT(six.crank_angles, ::testing::ElementsAre(0, 120, 240, 240, 120, 0));

    const Balance balance = balance_crank_train(six, {});
    // The unbalanced sums are tested, not the remaining ones, so the result owes nothing to
    // counterweights.
    for (const auto& sum : {balance.first.unbalanced, balance.second.unbalanced, balance.rotating.unbalanced}) {
        expect_none(sum);
    }
}

TEST(Balance, ClassicalLayoutsHaveTheirTextbookResultants) {
    // Doubling crank angles of 0 and 180 puts all four second-order forces in phase: 4 · 0.25 ·
    // 4000 = 4000 N.
    EXPECT_NEAR(balance_crank_train(four, {}).second.unbalanced.force.magnitude(), 4 * 0.25 * 4000, residue);
    // With arms of 1, 0 and -1 pitches, the forces at 0° and 240° differ by √3 of one force: √3 ·
    // 4000 · 0.12 ≈ 831 N·m.
    EXPECT_NEAR(balance_crank_train(three, {}).first.unbalanced.moment.magnitude(), std::sqrt(3) * 4000 * 0.12,
                residue);
    // On a 90° V the first-order forces of a crank add up to one rotating force C. Arms of 1.5,
    // 0.5, -0.5 and -1.5 pitches at 0, 270, 90 and 180° then give components of 3 and -1, hence
    // √10.
    EXPECT_NEAR(balance_crank_train(square_eight, {}).first.unbalanced.moment.magnitude(), std::sqrt(10) * 4000 * 0.12,
                residue);
}

TEST(Balance, ShaftsAndExternalWeightsCancelBothOrders) {
    Crankshaft light = one;
    // The first-order force drops to 0.35 · 0.05 · 200² = 700 N and the second-order one to a
    // quarter of that, so small loads are covered as well.
    light.reciprocating_mass = 0.35;
    for (const Crankshaft& shaft : {one, light, three, four, shaft_of(2, {0}, 60)}) {
        for (bool fitted : {false, true}) {
            for (float sense : {0, -1}) {
                const BalancerShafts shafts{.method = 1, .sense_1 = sense};
                // Both orders get the same shaft settings, while the counterweight plan stays at
                // its defaults.
                const Balance balance = balance_crank_train(shaft, {{}, {fitted}, shafts, shafts});
                for (const Harmonic& harmonic : {balance.first, balance.second}) {
                    // Force curves are in kN and moment curves in N·m, so only the force is
                    // converted before it meets the residue.
                    EXPECT_NEAR(kn_to_n(swing_of(harmonic.remaining_curves.force).amplitude), 0, residue);
                    EXPECT_NEAR(swing_of(harmonic.remaining_curves.moment).amplitude, 0, residue);
                }
            }
        }
    }
}

TEST(Balance, SecondOrderMassesAreSizedForTwiceTheSpeed) {
    const Harmonic second = balance_second_order(four, {.method = 1, .radius = 25});
    // Four masses share the 4000 N at 2 · 200 = 400 rad/s, which makes each 4000 / (4 · 0.025 ·
    // 400²) = 0.25 kg. Sized for the crankshaft speed they would come out four times as heavy.
    EXPECT_NEAR(4 * second.shaft_mass * 0.025 * square(400), 4000, residue);
}

TEST(Balance, EveryMethodCancelsWhatItIsMeantFor) {
    struct Case {
        const Crankshaft& shaft;
        Method wanted;
        bool external;
        // May differ from `wanted`: `half_of_webs` holds for the four-crank shaft, but turns into
        // `end_webs` on three cranks and into `every_web` on a single one.
        Method used;
    };
    Crankshaft cross_plane = square_eight;
    cross_plane.firing_step = 270;
    const Case cases[] = {
        {three, Method::end_webs, false, Method::end_webs},
        {three, Method::half_of_webs, false, Method::end_webs},
        {one, Method::half_of_webs, false, Method::every_web},
        {four, Method::half_of_webs, false, Method::half_of_webs},
        {square_twin, Method::every_web, false, Method::every_web},
        {square_twin, Method::every_web, true, Method::every_web},
        {cross_plane, Method::half_of_webs, false, Method::end_webs},
        {cross_plane, Method::end_webs, true, Method::end_webs},
    };
    for (const auto& [shaft, wanted, external, used] : cases) {
        const Balance balance = balance_crank_train(shaft, {{wanted}, {external}, {.method = 1}});
        EXPECT_EQ(balance.rotating.method, used);
        // Whichever method was used, no rotating force or moment may be left, with or without
        // external weights.
        expect_none(balance.rotating.remaining);
    }
}

TEST(Balance, AShaftWithoutAMomentGetsNoEndCounterweights) {
    // The moments cancel at any pitch, as 1.5 - 0.5 + 0.5 - 1.5 = 0, but pitches such as 147.3 can
    // leave a rounding remainder. The mass is compared with 0 exactly, so such a remainder must
    // not lead to a counterweight.
    for (double pitch : {120.0, 134.0, 147.3}) {
        Crankshaft shaft = four;
        shaft.pitch = pitch;
        EXPECT_EQ(balance_crank_train(shaft, {{Method::end_webs}}).rotating.weights.front().mass, 0) << pitch;
    }
}

TEST(Balance, JournalReactionsHoldTheirLoads) {
    const CounterweightPlan plan{
        Method::as_given, 0, {{1, 60, 20, 170}, {}, {2, 40, 30, 10}, {1, 70, 25, 300}, {}, {}}};
    const ExternalWeights external{false, {1, 80, 0, 45}, {2, 90, 0, 200}};
    const RotatingBalance balance = balance_crank_train(three, {plan, external}).rotating;
    // Without a force left over, reactions of zero would pass the sum below and prove nothing.
    ASSERT_TRUE(is_significant(balance.remaining.force));

    Resultant sum = balance.remaining;
    // Arms are in mm from the middle of the shaft and drop by one pitch per journal: 180, 60, -60,
    // -180. The reactions carry their own signs, so adding them to the remaining load must give
    // equilibrium in both force and moment.
    for (double arm = 180; Phasor reaction : balance.reactions) {
        sum.add(reaction, arm);
        arm -= 120;
    }
    expect_none(sum);
}

TEST(Balance, ExternalMassesOfAnEarlierRunDoNotCount) {
    // The leading `false` is the flag that the shaft test calls `fitted`; the two masses behind it
    // must then have no effect.
    const ExternalWeights left_over{false, {1, 80, 50, 45}, {2, 90, 50, 200}};
    const auto balance = balance_crank_train(four, {{Method::every_web}, left_over}).rotating;
    for (Phasor reaction : balance.reactions) EXPECT_NEAR(reaction.magnitude(), 0, residue);
}

TEST(Balance, OneHeavyPistonShakesTheEngineByItsExcess) {
    // The second piston is 0.25 kg over the others, which gives 0.25 · 0.05 · 200² = 500 N. The
    // rotating masses are equal and so leave nothing.
    const auto imbalance =
        manufacturing_imbalance(four, std::array{2.F, 2.25F, 2.F, 2.F}, std::array{3.F, 3.F, 3.F, 3.F});
    expect_none(imbalance.rotating);
    // The second crank stands at 180°, so its first-order force points backwards. Doubling the
    // angle to 360° turns the second-order one positive.
    EXPECT_NEAR(imbalance.first_order.force.cosine, -500, residue);
    // The second crank lies half a pitch, 60 mm, from the middle of the shaft.
    EXPECT_NEAR(imbalance.first_order.moment.magnitude(), 500 * 0.06, residue);
    EXPECT_NEAR(imbalance.second_order.force.cosine, 0.25 * 500, residue);
}

TEST(Balance, ASingleShaftRocksTheEngineByItsForceOnItsArm) {
    const Balance balance = balance_crank_train(one, {.first_order = {.method = 1, .vertical = 150, .sense_1 = -1}});
    EXPECT_TRUE(rocks_engine(balance.first.shafts));
    // Two shafts turning in opposite senses leave no rocking moment, unlike the single one above.
    EXPECT_FALSE(rocks_engine({.method = 1, .sense_1 = -1, .sense_2 = 1}));

    Curve torque;
    // A constant torque shifts the overturning curve without changing its swing: the amplitude
    // stays 600 N·m while the maximum falls to 500.
    torque.fill(100);
    const Swing swing = swing_of(overturning_moment(torque, balance.first, balance.second).total);
    EXPECT_NEAR(swing.amplitude, 4000 * 0.15, residue);
    EXPECT_NEAR(swing.max, 4000 * 0.15 - 100, residue);
}

TEST_F(CrankTrain, GivenCranksAndCounterweightsAreKept) {
    workspace.set({{"HU0003", 2}, {"HM0002", 90}, {"HU0001", 4}, {"HU0013", 1.5}, {"HU0033", 60}, {"HU0073", 30}});
    workspace.calculate({"balance"});
    // Reading the inputs back shows that the run has not overwritten them with values of its own.
    EXPECT_EQ(workspace.get("HM0002"), 90);
    EXPECT_EQ(workspace.get("HU0073"), 30);
    EXPECT_EQ(workspace.get_array("HU0004")[2], 1.5);
    // The crank's 90°, half a turn to the opposite side and the given 30° add up to 300°.
    EXPECT_EQ(workspace.get_array("HU0006")[2], 300);
    EXPECT_NEAR(workspace.get_array("HU0005")[2], 1.5 * 0.06 * square(angular_speed(workspace.get("AB0004"))), residue);
}

TEST_F(CrankTrain, SecondOrderRowsOfASquareVeeStayInsideTheirTable) {
    arrange(vee_twin);
    workspace.set({{"HU0100", 1}, {"HU0110", 1}});
    workspace.calculate({"balance"});
    const std::string table = workspace.table("urav");
    EXPECT_GT(table.find("A_M2s"), table.find("A_Pj1"));
    // The row must come before the first bottom border that follows `A_Pj1`. This also catches a
    // missing row: `find` then returns `npos`, which passes the check above but fails here.
    EXPECT_LT(table.find("A_M2s"), table.find("└", table.find("A_Pj1")));
}

// With cranks a little off their places and one heavy piston, the cosine of the second-order moment of the excess
// masses stays under 1 N·m, so that the table takes its direction as straight down (270°), 4.8° from the vector's own.
TEST_F(CrankTrain, EveryHarmonicCurveStartsAtItsPrintedAmplitudeAndDirection) {
    workspace.calculate({"techspec", "thermal 5", "dynamics"});
    workspace.set({{"DA0161", 3}, {"HU0003", 2}, {"HM0002", 182.4}, {"HM0003", 180}, {"HM0004", 0}});
    for (int cylinder = 1; cylinder <= 4; ++cylinder) {
        // Clears three groups of deviations for cylinders 1 to 4, so that the one set below is the
        // only one left in them.
        for (int family : {0, 20, 40}) workspace.set(Identifier(format("DT%04d", family + cylinder)), 0);
    }
    workspace.set("DT0002", 5);
    workspace.calculate({"dynamics", "balance"});
    // Guards the premise: if the table printed the vector's own direction, the curves would no
    // longer be tested against a straightened one.
    ASSERT_EQ(printed("urav", "dA_dMj2 [град]"), 270);

    constexpr struct {
        const char* curve;
        const char* amplitude;
        const char* direction;
        double last_digit;
    } harmonics[] = {
        {"UPJ001", "A_Pj1 [кН]", "dA_Pj1 [град]", 0.001},   {"UPJ002", "A_Mj1 [Нм]", "dA_Mj1 [град]", 0.1},
        {"UPJ011", "A_Pj2 [кН]", "dA_Pj2 [град]", 0.001},   {"UPJ012", "A_Mj2 [Нм]", "dA_Mj2 [град]", 0.1},
        {"UPJ007", "A_dPj1 [кН]", "dA_dPj1 [град]", 0.001}, {"UPJ008", "A_dMj1 [Нм]", "dA_dMj1 [град]", 0.1},
        {"UPJ017", "A_dPj2 [кН]", "dA_dPj2 [град]", 0.001}, {"UPJ018", "A_dMj2 [Нм]", "dA_dMj2 [град]", 0.1},
    };
    for (const auto& harmonic : harmonics) {
        const double amplitude = printed("urav", harmonic.amplitude);
        const double direction = printed("urav", harmonic.direction);
        // Half a unit of the last digit of each printed figure.
        const double tolerance = harmonic.last_digit / 2 + amplitude * radians(0.05) + 1e-6 * amplitude;
        // Element 0 is the curve at a crank angle of 0, where a harmonic equals its amplitude
        // times the cosine of its direction.
        EXPECT_NEAR(workspace.get_array(Identifier(harmonic.curve))[0], amplitude * std::cos(radians(direction)),
                    tolerance)
            << harmonic.curve;
    }
}

}  // namespace
}  // namespace enginecalc::crank
