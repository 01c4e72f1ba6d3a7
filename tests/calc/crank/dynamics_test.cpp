/*
 * Tests the kinematics, the split of the masses and the scatter of the cylinders, first on the
 * bare functions and then through whole program runs. The kinematics are held against exact
 * trigonometry, the masses against sums done by hand. The workspace tests follow data from the
 * thermal runs through `dynamics` into its tables. `scattered_boxes` turns the printed boxes back
 * into numbers, so that the last test can check them against one another.
 */
#include <cmath>
#include <map>

#include "calc/crank/dynamics/forces.hpp"
#include "calc/frame/units.hpp"
#include "tests/calc/crank/engine_fixture.hpp"
#include "tests/support/test_engines.hpp"

namespace enginecalc::crank {
namespace {

TEST(Kinematics, FollowsTheGeometryOfAnOffsetCylinderAtAnyPhase) {
    const Mechanism mechanism{.rod_ratio = 0.25, .offset = 5, .stroke = 100};
    // Half a degree keeps the phase off the one-degree grid, so no point of the table falls
    // exactly on a dead centre.
    const double phase = 102.5;
    const Kinematics kinematics = kinematics_of(mechanism, phase);
    for (int angle = 0; angle < cycle_degrees; angle += 7) {
        const double psi = radians(angle - phase);
        // The offset is left out of the rod angle. It would shift the angle by about 0.25 · 0.1 =
        // 0.025, ten times the tolerance below, so it may enter the acceleration only.
        const double beta = std::asin(0.25 * std::sin(psi));
        const Position& position = kinematics[angle];
        // The 0.1 is the offset over the crank radius, 5 / 50.
        EXPECT_NEAR(position.acceleration, std::cos(psi) + 0.25 * (std::cos(2 * psi) + 0.1 * std::sin(psi)), 1e-12);
        // The series of the rod angle is off by λ³/8 at most.
        EXPECT_NEAR(position.side, std::tan(beta), 0.0025);
        EXPECT_NEAR(position.tangential, std::sin(psi + beta) / std::cos(beta), 0.0025);
        // Both parts come from the same rod force, so this holds to rounding even though the rod
        // angle is approximate.
        EXPECT_NEAR(std::hypot(position.tangential, position.radial), position.rod, 1e-12);
    }
}

TEST(Masses, EachCrankOfAVeeCarriesTheBigEndsOfBothBanks) {
    const Mechanism mechanism{.layout = {2, 4}, .rod_mass = 2, .crank_mass = 3, .piston_mass = 1, .piston_share = 0.25};
    // Deviations are in per cent of the nominal value, one entry per cylinder: the second has a
    // piston of 1.1, the third a rod of 2.2, the fourth a piston share of 0.3.
    const Deviation deviations[] = {{}, {.piston_mass = 10}, {.rod_mass = 10}, {.piston_share = 20}};
    const Masses masses = split_masses(mechanism, deviations);
    EXPECT_DOUBLE_EQ(masses.cylinders[1].reciprocating, 1.1 + 0.5);
    EXPECT_DOUBLE_EQ(masses.cylinders[3].reciprocating, 1 + 0.6);
    // Crank 0 carries cylinders 0 and 2, whose big ends weigh 0.75 · 2 = 1.5 and 0.75 · 2.2 =
    // 1.65. Crank 1 carries cylinders 1 and 3, the latter with 0.7 · 2 = 1.4.
    EXPECT_DOUBLE_EQ(masses.rotating[0], 3 + 1.5 + 1.65);
    EXPECT_DOUBLE_EQ(masses.rotating[1], 3 + 1.5 + 1.4);
}

TEST(Masses, DeviationsFillTheWholePerCentsOfTheirField) {
    EXPECT_FLOAT_EQ(deviation_within(4, 0), -2);
    // The field of 4 is centred on zero, but its upper end of 2 is not reached even by the highest
    // draw.
    EXPECT_FLOAT_EQ(deviation_within(4, 0.9999), 1.9);
    // A field below one per cent holds no whole per cent, so even the highest draw stays at the
    // lower end.
    EXPECT_FLOAT_EQ(deviation_within(0.8, 0.9999), -0.4);
}

TEST_F(CrankTrain, StoredDeviationsRepeatARandomRun) {
    workspace.set({{"DA0161", 2}, {"DT0013", 40}});
    workspace.calculate({"thermal 5", "dynamics"});
    const std::string drawn = workspace.table("fors");
    const auto masses = workspace.get_array("MJ0001");
    // The masses must really differ; otherwise the comparison below would pass with no scatter at
    // all.
    EXPECT_NE(std::count(masses.begin(), masses.end(), masses[0]), 4);
    EXPECT_THAT(drawn, HasSubstr("4 - ый цилиндр"));

    // Mode 3 takes the deviations that the random run left in the workspace, where mode 2 draws
    // them.
    workspace.set("DA0161", 3);
    workspace.calculate({"dynamics"});
    EXPECT_EQ(workspace.table("fors"), drawn);
}

TEST_F(CrankTrain, RegimesWithoutPressureAreLeftOut) {
    replace_file("result/demofors.res", "earlier");
    // No thermal run has come before, so there is no regime to print and the earlier file must
    // survive.
    workspace.calculate({"dynamics"});
    EXPECT_EQ(workspace.table("fors"), "earlier");

    // A marker in a cell of regime 1, which gets no pressure; it must still be there after the
    // run.
    workspace.set("MKS143", 7);
    workspace.calculate({"thermal 3", "dynamics", "runtorque", "journalload"});
    EXPECT_EQ(printed("fors", "nн [1/мин]"), workspace.get(speed_id(3)));
    EXPECT_EQ(workspace.get("MKS143"), 7);
    EXPECT_THAT(workspace.table("nab"), HasSubstr("Н Е   П Р О В О Д И Л С Я"));
    EXPECT_THAT(workspace.table("poly"), HasSubstr("4-й режим"));
    EXPECT_THAT(workspace.table("poly"), ::testing::Not(HasSubstr("3-й режим")));
}

/// The figures of one cylinder in a box of the deviations, by the symbol in front of their unit.
using CylinderFigures = std::map<std::string, double, std::less<>>;

/// The boxes of the deviations, each as the figures of its cylinders in order.
std::vector<std::vector<CylinderFigures>> scattered_boxes(const std::string& table) {
    std::vector<std::vector<CylinderFigures>> boxes;
    bool in_box = false;
    for (std::string_view line : split_lines(table)) {
        // A top border ends the current box, and only a title with the phrase below opens a new
        // one. Boxes of other kinds are thus skipped.
        if (line.starts_with("┌")) in_box = false;
        if (line.find("нарушений технологии") != line.npos) in_box = true, boxes.emplace_back();
        const auto unit = line.find(" [");
        if (!in_box) continue;
        if (line.find(" - ый цилиндр") != line.npos) boxes.back().emplace_back();
        // Rows without a unit, or ahead of the first cylinder heading, have no cylinder to belong
        // to.
        if (unit == line.npos || boxes.back().empty()) continue;
        const std::string_view label = line.substr(0, unit);
        // Takes the last word before the unit. Without a space `rfind` gives `npos`, and adding 1
        // wraps to 0, which keeps the whole label.
        const std::string symbol(label.substr(label.rfind(' ') + 1));
        constexpr std::string_view bar = "│";
        // The search starts at byte 1 to pass over the bar at the left edge. `stod` skips the
        // padding and stops after the number.
        boxes.back().back()[symbol] = std::stod(std::string(line.substr(line.find(bar, 1) + bar.size())));
    }
    return boxes;
}

class DeviationBoxes : public CrankTrain, public ::testing::WithParamInterface<TestEngine> {};

// A crank's rotating mass and centrifugal force take the big ends of all the cylinders that it carries: on a V,
// cylinders j and j + i/2. Every cylinder shows those of its own crank.
TEST_P(DeviationBoxes, ShowEachCylinderWithTheRotatingMassAndForceOfItsCrank) {
    load_engine(workspace, GetParam());
    workspace.set({{"DA0161", 2}, {"DT0013", 6}, {"DT0020", 6}, {"DT0040", 10}});
    workspace.calculate({"techspec", "valvedyn", "valvespring", "thermal 2", "thermal 5", "dynamics"});
    const Layout layout{static_cast<int>(workspace.get("AA0002")), static_cast<int>(workspace.get("AB0015"))};
    const auto sharing = [&](int cylinder) {
        std::vector<int> cylinders{cylinder};
        // The second bank follows the first in the numbering: with four cranks, cylinder index 5
        // shares the crank of index 1, and the other way round.
        if (layout.is_vee())
            cylinders.push_back(cylinder < layout.cranks() ? layout.partner_of(cylinder) : cylinder - layout.cranks());
        return cylinders;
    };
    const auto boxes = scattered_boxes(workspace.table("fors"));
    ASSERT_EQ(boxes.size(), 3U) << "the masses, and the forces at each of the two regimes";
    for (const auto& box : boxes) {
        // Must hold before the loop, which indexes the box by cylinder.
        ASSERT_EQ(std::ssize(box), layout.cylinders);
        for (int cylinder = 0; cylinder < layout.cylinders; ++cylinder) {
            SCOPED_TRACE(cylinder + 1);
            const CylinderFigures& shown = box[cylinder];
            double big_ends = 0;
            // A box of masses is recognised by its `mr` row; the others hold forces, so the
            // matching big-end figure is added up.
            for (int on_crank : sharing(cylinder)) big_ends += box[on_crank].at(shown.contains("mr") ? "mшк" : "Krш");
            // Each printed figure is within half its last digit.
            if (shown.contains("mr")) {
                EXPECT_NEAR(shown.at("mr"), workspace.get("DA0129") + big_ends, 0.00016);
            } else {
                EXPECT_NEAR(shown.at("Kr"), shown.at("Krк") + big_ends, 0.16);
            }
        }
    }
}

// Inline engines test the case of one big end per crank, the V engines that of two.
INSTANTIATE_TEST_SUITE_P(Engines, DeviationBoxes, ::testing::Values(petrol_single, diesel_i4, diesel_v8, diesel_v12),
                         test_engine_name);

}  // namespace
}  // namespace enginecalc::crank
