/*
 * Compares the masses of a simple crankshaft with volumes that can be worked out on paper. Most
 * tests start from the same solid shaft, change a few dimensions and look at what
 * crankshaft_masses, oil_channel or pin_holes_length make of them. Reduced masses are masses
 * scaled by the distance of their centre from the shaft axis over the crank radius. The last test
 * runs the whole program in a workspace and reads its corrected inputs and its table.
 */
#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/strength/crankmass/masses.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::strength {
namespace {

using namespace test;

// This is the drawing's density of 8000 kg/m³ per cubic millimetre, so the two must change
// together.
constexpr double kg_per_mm3 = 8e-6;

/// Nothing is cut or drilled. The crank radius is 50 mm and the webs are 130 mm high.
CrankshaftDrawing solid_shaft(int profile) {
    // The web height is the crank radius plus half a journal and half a pin: 50 + 40 + 40 = 130.
    return {.stroke = 100,
            .density = 8000,
            .journal_length = 40,
            .journal_diameter = 80,
            .rods = 1,
            .pin_length = 40,
            .pin_diameter = 80,
            .cavity_type = through_cavity,
            .hole_type = blind_holes,
            .profile = profile,
            .web_thickness = 20,
            .web_width = 100,
            .channels = 1,
            .channel_outlet = outlet_on_journal,
            .cranks = 4};
}

TEST(CrankMasses, WebsWeighWhatTheirOutlinesEnclose) {
    // An oval's sides are circular arcs over the chord r that rise by 10 mm, so their radius is 36.25 mm.
    const double segment = square(36.25) * std::asin(25 / 36.25) - 25 * 26.25;
    // The web's ends are shaped like half a regular octagon around a circle of 80 mm, whose side
    // is 80 · tan(22.5°) = 33.1 mm. Each of the four corners loses a triangle with legs of (100 -
    // 33.1) / 2 = 33.4 mm.
    const double chamfer = (100 - 80 * std::tan(pi / 8)) / 2;
    const struct {
        int profile;
        double area;
        // The widths fit a section through the axis of the pin or journal, 25 mm from the web's
        // centre. The circle of radius 65 is 2 · √(65² - 25²) = 120 mm wide there.
        double section_width;
    } cases[] = {
        {oval_web, 80 * 50 + pi * 40 * 40 + 2 * segment, 80},
        {circular_web, pi * 65 * 65, 120},
        {prismatic_web, 100 * 130 - 4 * square(chamfer) / 2, 100},
    };
    for (const auto& [profile, area, section_width] : cases) {
        SCOPED_TRACE(profile);
        const CrankshaftMasses out = crankshaft_masses(solid_shaft(profile), {});
        const double mass = area * 20 * kg_per_mm3;
        EXPECT_NEAR(out.heaviest_web, mass, 1e-3 * mass);  // the segments' formula is a series cut short
        EXPECT_NEAR(out.greatest_reduced_web, out.heaviest_web / 2, 1e-9) << "its centre is at half the crank radius";
        // Half a journal and half a web, 20 + 10, counted from the middle of the journal.
        EXPECT_NEAR(out.greatest_web_position, 30, 1e-9);
        EXPECT_NEAR(out.section_width, section_width, 1e-9);
        // Four cranks have five journals and four pins, here nine equal cylinders, and eight webs.
        // The web mass is the calculated one, so the series' error does not disturb the tight
        // tolerance.
        EXPECT_NEAR(out.crankshaft, 9 * pi * 40 * 40 * 40 * kg_per_mm3 + 8 * out.heaviest_web, 1e-9);
    }
}

TEST(CrankMasses, StraightCavitiesTakeOutTheirCylinders) {
    CrankshaftDrawing in = solid_shaft(circular_web);
    const CrankshaftMasses solid = crankshaft_masses(in, {});
    in.pin_bore = 20;
    in.cavity_offset = 5;
    in.journal_bore = 30;
    const CrankshaftMasses hollow = crankshaft_masses(in, {});

    // Both cavities also pass through the webs, which makes them 40 + 2 · 20 = 80 mm long.
    const double pin_cavity = pi * 10 * 10 * 80 * kg_per_mm3;
    const double journal_cavity = pi * 15 * 15 * 80 * kg_per_mm3;
    EXPECT_NEAR(solid.crank - hollow.crank, pin_cavity + journal_cavity, 1e-9);
    // The offset puts the pin's cavity 55 mm from the shaft axis, so it counts 55 / 50 times. The
    // journal's cavity lies on the axis and takes nothing from the reduced mass.
    EXPECT_NEAR(solid.reduced_crank - hollow.reduced_crank, pin_cavity * 55 / 50, 1e-9);
}

TEST(CrankMasses, ZeroAnglesGiveTheLimitOfSmallOnes) {
    for (int cavity_type : {through_cavity, one_sided_cavity}) {
        const auto weigh = [&](double angle) {
            CrankshaftDrawing in = solid_shaft(oval_web);
            in.cavity_type = cavity_type;
            in.pin_bore = 20;
            in.cavity_offset = 3;
            in.cavity_depth = 45;
            in.channel_diameter = 6;
            in.channel_tilt = 40;
            in.cut_depth = 8;
            in.cavity_tilt = in.cut_angle = angle;
            return crankshaft_masses(in, {});
        };
        EXPECT_NEAR(weigh(0).reduced_crank, weigh(1e-4).reduced_crank, 1e-5);
        // Given a zero cut angle, the result still reports one of its own, here atan(8 / 50) =
        // 9.09°.
        EXPECT_NEAR(weigh(0).web.cut_angle, degrees(std::atan(8.0 / 50)), 1e-9);
    }
}

TEST(CrankMasses, AOneSidedCavityIsMirroredOnlyInAnEvenShaft) {
    const auto drilled_webs = [](int cranks) {
        CrankshaftDrawing in = solid_shaft(circular_web);
        in.cranks = cranks;
        in.cavity_type = one_sided_cavity;
        in.pin_bore = 20;
        // A depth of 45 mm goes through one web of 20 mm and 25 mm into the pin, so the other web
        // stays whole. The drilled web loses about 0.05 kg, well over the threshold of 0.01 that
        // marks it.
        in.cavity_depth = 45;
        const CrankshaftMasses out = crankshaft_masses(in, {});
        std::string pattern;
        for (int web = 0; web < 2 * cranks; ++web)
            pattern += out.reduced_webs[web] < out.greatest_reduced_web - 0.01 ? 'o' : '-';
        return pattern;
    };
    // With three cranks the second web of each is drilled. With four, the rear half of the shaft
    // mirrors the front half.
    EXPECT_EQ(drilled_webs(3), "-o-o-o");
    EXPECT_EQ(drilled_webs(4), "-o-oo-o-");
}

TEST(CrankMasses, AChannelBetweenBothSurfacesFindsItsOwnTilt) {
    CrankshaftDrawing in = solid_shaft(oval_web);
    in.channel_outlet = outlets_on_both;
    in.channel_diameter = 6;
    in.pin_bore = 13;
    const OilChannel channel = oil_channel(in, {});
    // The channel rises from the far side of the journal to the far side of the pin, 40 + 50 + 40
    // = 130 mm, while it runs from mid-journal to mid-pin, 20 + 20 + 20 = 60 mm.
    const double line = std::hypot(130, 60);
    EXPECT_NEAR(channel.tilt, degrees(std::atan2(130, 60)), 1e-9);
    EXPECT_NEAR(channel.length_in_journal + channel.length_in_web, line * 40 / 60, 1e-9);
    // It enters the pin 40 mm from the shaft axis, and has 50 mm to rise, 13 of them in the cavity.
    EXPECT_NEAR(channel.length_in_pin, line * (50 - 13) / 130, 1e-9);
}

TEST(CrankMasses, OilHolesRunFromTheSurfaceToTheCavity) {
    CrankshaftDrawing in = solid_shaft(oval_web);
    in.pin_bore = 26;
    in.cavity_offset = 5;
    // At 0° the hole meets the cavity on the side it is shifted to: 40 - 5 - 13 = 22. At 180° it
    // is 40 + 5 - 13 = 32, and across the shift 40 - √(13² - 5²) = 28.
    for (const auto& [angle, length] : {std::pair{0, 22}, {90, 28}, {180, 32}, {270, 28}, {360, 22}}) {
        in.first_hole_angle = angle;
        EXPECT_NEAR(pin_holes_length(in), length, 1e-9) << angle;
    }
    in.hole_type = through_holes;
    in.rods = 2;
    // A through hole crosses the whole pin except the bore, whatever the angle: 22 + 32 = 54 = 80
    // - 26 for each rod.
    EXPECT_EQ(pin_holes_length(in), 2 * (80 - 26));
}

TEST(Crankmass, CorrectsTheCavityFlagsButNotTheProfile) {
    const Workspace workspace;
    workspace.set({{"HB0004", 20}, {"HA0004", 2}, {"HA0005", 2}, {"HB0017", 135}, {"HU0001", 0}, {"AB0026", 0}});
    workspace.calculate({"crankmass"});
    EXPECT_EQ(workspace.get("HA0004"), 1);
    EXPECT_EQ(workspace.get("HA0005"), 1);
    EXPECT_EQ(workspace.get("HA0009"), oval_web);
    const std::string table = workspace.table("kmas");
    // The end of the row's label is part of the text looked for, so the same number in another row
    // cannot satisfy the check.
    EXPECT_THAT(table, HasSubstr("3-призматич-ая)[-] │       2 "));
    EXPECT_THAT(table, HasSubstr(". r [мм] │    35.0 "));
    EXPECT_THAT(table, HasSubstr("i_пр [кг] │       0 "));
}

}  // namespace
}  // namespace enginecalc::strength
