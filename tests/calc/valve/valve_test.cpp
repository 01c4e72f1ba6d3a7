/*
 * Tests the valve gear at two levels. The table cells and the weights of push rod and tappet are
 * checked by direct calls, with figures that can be worked out by hand. The valvedyn and
 * valvespring programs run in a workspace: a test sets inputs by identifier, calculates, and reads
 * the stored results, the printed files or the refusal. The fixture is itself a workspace and is
 * built anew for each test, so settings do not reach the next one.
 */
#include "calc/frame/families.hpp"
#include "calc/valve/value_table.hpp"
#include "calc/valve/valvedyn/push_rod.hpp"
#include "platform/file.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::valve {
namespace {

using namespace test;

TEST(ValueTable, DropsDigitsUntilTheValueFitsItsCell) {
    // The cell is 11 columns wide, two of them leading blanks, which leaves 9 for the figure. With
    // four digits -1.23456e-7 would be -1.235e-07, ten characters, so it drops to three. Minus
    // zero loses its sign.
    const std::pair<double, const char*> cases[] = {{7850, "  7850     "},    {-0.0, "  0        "},
                                                    {1234567, "  1.235e+06"}, {-1.23456e-7, "  -1.23e-07"},
                                                    {-3.4e38, "  -3.4e+38 "}, {HUGE_VAL, "  inf      "}};
    for (const auto& [value, cell] : cases) {
        Report report;
        ValueTable(report, "title", ValueTable::input).row("label", value);
        EXPECT_THAT(report.text(), HasSubstr(format("│%s│\r\n", cell)));
    }
}

TEST(PushRod, TipsAndTubeFollowTheKindOfUpperTip) {
    // At 1e6 kg/m³ a mass in g is the volume in mm³.
    const PushRod rod{.outer_diameter = 10,
                      .inner_diameter = 8,
                      .tip_density = 1e6,
                      .socket_radius = 7,
                      .upper = {6, 12, 2, 10},
                      .lower = {6, 2, 2, 10}};
    const PushRodMasses convex = weigh_push_rod(rod, {.upper_tip = 1}, 300);
    // Ball 4/3·π·6³, neck π·4²·4, collar π·5²·2 and plug π·4²·10; the neck's length of 4 is 12 - 6
    // - 2.
    EXPECT_NEAR(convex.upper_tip_mass, 904.78 + 201.06 + 157.08 + 502.65, 0.02);  // ball, neck, collar, plug
    // The same sum for the neck gives 2 - 6 - 2 = -6 here, so π·4²·6 = 301.59 is taken off.
    EXPECT_NEAR(convex.lower_tip_mass, 452.39 - 301.59 + 157.08 + 502.65, 0.02);  // half a ball, sunk in the collar
    // The 300 less the 12 of the upper tip and the 2 of the lower one.
    EXPECT_EQ(convex.tube_length, 286);
    EXPECT_EQ(weigh_push_rod(rod, {.upper_tip = 2}, 300).tube_length, 292);
    EXPECT_EQ(weigh_push_rod(rod, {.upper_tip = 0}, 300).tube_length, 304);
}

TEST(Tappet, BulgeAlwaysLengthensItButWeighsOnlyOnAConvexFace) {
    Tappet tappet{.guide_length = 50, .face_diameter = 30, .face_thickness = 4, .face_radius = 25, .density = 1e6};
    // The bulge of a face of radius 25 and diameter 30 is 25 - √(25² - 15²) = 5, so the length is
    // 50 + 4 + 5.
    EXPECT_EQ(tappet_length(tappet), 59);
    // The difference is the spherical cap of that height: π·5²·(3·25 - 5)/3 = 1832.6 mm³.
    EXPECT_NEAR(tappet_mass(tappet, {.tappet_face = 2}) - tappet_mass(tappet, {.tappet_face = 1}), 1832.6, 0.01);
    tappet.face_radius = 0;
    // A radius of zero stands for a flat face, without a bulge.
    EXPECT_EQ(tappet_length(tappet), 54);
}

class ValvePrograms : public ::testing::Test, protected Workspace {};

TEST_F(ValvePrograms, WriteFixedLinesOf69Columns) {
    calculate({"valvedyn", "valvespring"});
    // A line takes 71 bytes: 69 columns, a carriage return and a line feed.
    EXPECT_EQ(read_required_file("result/demoed.res").size(), (101 + 42) * 71);
    const std::string springs = read_required_file("result/demoee.res");
    EXPECT_EQ(springs.size(), (22 + 65) * 71);
    // Looks into the fourth line, 59 columns in.
    EXPECT_EQ(springs.substr(3 * 71 + 59, 5), "2200 ");
}

TEST_F(ValvePrograms, ADriveWithoutARockerMovesAsOne) {
    set({{"ED0005", 0}, {"ED0010", 0}, {"ED0006", 0}, {"ED0007", 0}, {"ED0001", 0}, {"EA0003", 1}});
    calculate({"valvedyn"});
    EXPECT_EQ(get("ED0098"), 1);
    EXPECT_EQ(get("ED0134"), get("ED0130"));
    for (int number : {101, 103, 104, 105, 108, 132}) EXPECT_EQ(get(drive_id(number)), 0) << number;
}

TEST_F(ValvePrograms, ASingleSpringLeavesTheInnerOnesFiguresAtZero) {
    set({{"EA0010", 1}, {"ED0028", 0}, {"EE0009", 0}});
    // This run must come before EE0007 is set below, since the load handed over is the EE0020 that
    // it leaves.
    calculate({"valvespring"});
    for (int number : {33, 35, 57, 61, 68, 70, 75, 76, 77}) EXPECT_EQ(get(numbered("EE%04d", number)), 0) << number;

    // Given the whole load, it vibrates as the pair does.
    set("EE0007", get("EE0020"));
    calculate({"valvespring"});
    EXPECT_NEAR(get("EE0078"), get("EE0056"), 1e-4);
}

TEST_F(ValvePrograms, ADivisorOfZeroLeavesItsResultsAtZero) {
    set({{"ED0002", 0}, {"AB0004", 0}});
    calculate({"valvespring"});
    // Comparing with 0 also fails on an infinity or a NaN, which a division by zero would give.
    for (int number : {23, 25, 30, 31, 32, 40, 56, 77, 78}) EXPECT_EQ(get(numbered("EE%04d", number)), 0) << number;
}

TEST_F(ValvePrograms, RefusePartsThatCannotWork) {
    const std::tuple<const char*, Identifier, float, const char*> cases[] = {
        {"valvedyn", "ED0005", 7, "ED0005"},    // shorter than the toe is high
        {"valvedyn", "ED0005", 200, "ED0005"},  // reaches past the valve
        {"valvedyn", "ED0002", 70, "ED0005"},   // cannot follow the lift
        {"valvespring", "ED0023", 2, "ED0023"},    {"valvespring", "ED0028", 2, "ED0028"},
        {"valvespring", "EE0008", 201, "EE0008"},   // above the force at full lift
        {"valvespring", "EE0007", 280, "EE0007"},   // leaves the inner spring less than its preload
        {"valvespring", "EE0003", -100, "EE0003"},  // asks less of both springs than their preload
        {"valvespring", "ED0135", 0, "ED0135"},
    };
    for (const auto& [command, id, value, named] : cases) {
        // The cases share one workspace, so the value is put back afterwards and each refusal has
        // a single cause.
        const float sound = get(id);
        set(id, value);
        EXPECT_THAT(refusal(command), HasSubstr(named));
        set(id, sound);
    }
}

}  // namespace
}  // namespace enginecalc::valve
