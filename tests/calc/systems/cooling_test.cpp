/*
 * Checks the radiator core, the heat balance, the fluid properties and the heat transfer as plain
 * functions, and then the cooling, pump and fan programs through a workspace. The functions are
 * compared with hand calculations and property tables. The programs are compared with each other
 * or with their own earlier results, so there the order of setting, calculating and reading
 * matters.
 */
#include "calc/systems/cooling/heat_transfer.hpp"
#include "calc/systems/fluids.hpp"
#include "platform/file.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::systems {
namespace {

using namespace test;

// Fractional counts are cut down: 20 tubes across, 3 deep and 2 passes make 120, and 560 mm over
// 200 fins is 2.8. Coolant flows through the 60 tubes of one pass, each 14.75 × 2.25 mm inside,
// which is 1991.25 mm².
TEST(Core, TwoPassesAndFractionalCountsMatchAHandCalculation) {
    CoreDesign design{.type = CoreType::tube_and_ribbon,
                      .height = 560,
                      .width = 500,
                      .depth = 70,
                      .tube_length = 15,
                      .tube_width = 2.5,
                      .tube_wall = 0.125,
                      .fin_thickness = 0.125,
                      .ribbon_length = 9,
                      .tubes_across = 20.9,
                      .tubes_deep = 3.5,
                      .fins = 200.5,
                      .passes = 2.2,
                      .metal_density = 8600};
    const Core ribbon = lay_out_core(design, 1000);
    // Only the type changes, so the differences between the two cores come from the fins alone.
    design.type = CoreType::tube_and_plate;
    const Core plate = lay_out_core(design, 1000);

    const std::pair<double, double> figures[] = {
        {ribbon.tubes, 120},           {ribbon.element_height, 2.8},
        {ribbon.front_pitch, 12.8},    {ribbon.flow_section, 0.00199125},
        {ribbon.fin_surface, 19.5195}, {ribbon.tube_surface, 2.172},
        {ribbon.mass, 13.05738},       {plate.fin_surface, 12.200375},
        {plate.tube_surface, 2.247},   {plate.mass, 9.06617375},
    };
    for (const auto& [actual, expected] : figures) EXPECT_NEAR(actual, expected, 1e-9);
}

TEST(HeatBalance, CutsInsteadOfRoundingButKeepsAnExactDecimal) {
    // 90 - 5.08 / 2 = 87.46 is cut to 87.4, where rounding would give 87.5.
    EXPECT_DOUBLE_EQ(heat_balance({.coolant_inlet = 90, .coolant_drop = 5.08F}).coolant_mean, 87.4);
    // In single precision 90.1 and 5.4 give slightly less than 87.4, and a plain cut would drop
    // that to 87.3.
    EXPECT_DOUBLE_EQ(heat_balance({.coolant_inlet = 90.1F, .coolant_drop = 5.4F}).coolant_mean, 87.4);
}

TEST(Fluids, AgreeWithPropertyTables) {
    // Water at 90 °C and dry air at 50 °C; the fits are good to 3 %.
    const CoolantProperties water = coolant_properties(965, 90);
    EXPECT_NEAR(water.conductivity / 0.675, 1, 0.03);
    EXPECT_NEAR(water.viscosity / 0.326e-6, 1, 0.03);
    EXPECT_NEAR(air_conductivity(50) / 0.0283, 1, 0.03);
    EXPECT_NEAR(air_viscosity(50) / 17.95e-6, 1, 0.03);

    // The first argument chooses the coolant. Everything below 1024 shares the viscosity of water
    // at the same temperature, and 1024 itself already belongs to the other kind.
    EXPECT_EQ(coolant_properties(1023.9, 90).viscosity, water.viscosity);
    EXPECT_EQ(coolant_properties(1024, 90).viscosity, 1.25e-7);
}

TEST(HeatTransfer, TheTransitionalFitLiesStrictlyBetweenTheOthers) {
    EXPECT_NEAR(coolant_nusselt(3400), 14.701, 1e-3);
    EXPECT_NEAR(coolant_nusselt(4000), 19.224, 1e-3);
    EXPECT_NEAR(coolant_nusselt(5000), 28.765, 1e-3);
}

TEST(Cooling, TheStandAloneProgramsRepeatItsFiguresExactly) {
    const Workspace workspace;
    for (const char* engine : {"diesel-i4", "diesel-v8"}) {
        workspace.load_engine(engine);
        workspace.calculate({"cooling"});
        const std::string values = read_required_file("workfile/demofile.dat");
        // Two results are wiped first, so the files can match only if the programs put them back.
        workspace.set({{"GAB026", 0}, {"GAC013", 0}});
        workspace.calculate({"coolpump", "coolair"});
        // EXPECT_TRUE keeps a failure from printing two whole files.
        EXPECT_TRUE(read_required_file("workfile/demofile.dat") == values) << engine;
    }
}

TEST(Fan, WiderBladesMoveMoreAirForMorePower) {
    const Workspace workspace;
    workspace.calculate({"coolair"});
    // The first results are read before the width changes, because the next run overwrites them.
    const float flow = workspace.get("GAC010");
    const float power = workspace.get("GAC011");

    workspace.set("GAC005", 2 * workspace.get("GAC005"));
    workspace.calculate({"coolair"});
    EXPECT_FLOAT_EQ(workspace.get("GAC010"), 2 * flow);
    EXPECT_FLOAT_EQ(workspace.get("GAC011"), 2 * power);
}

TEST(Fan, OddInputsHaveDefinedResults) {
    const Workspace workspace;
    workspace.set({{"GAC001", 0}, {"GAC006", 90}, {"GAA000", 2}, {"GAC014", 12.5}});
    workspace.calculate({"coolair"});
    // A zero in GAC001 makes GAC008 take the value of AB0004.
    EXPECT_EQ(workspace.get("GAC008"), workspace.get("AB0004"));
    EXPECT_EQ(workspace.get("GAC015"), 0);
    // The flow may miss zero by a rounding error, but the power must stay positive even without
    // flow.
    EXPECT_NEAR(workspace.get("GAC010"), 0, 1e-6);
    EXPECT_GT(workspace.get("GAC011"), 0);
    // The stored 12.5 must come through the run untouched.
    EXPECT_EQ(workspace.get("GAC014"), 12.5);
}

TEST(CoolantPump, TheCoolantTurnsWithRadialBlades) {
    const Workspace workspace;
    // One angle is exactly radial and the other beyond it. Both must give equal pairs of speeds,
    // without any tolerance.
    workspace.set({{"GAB009", 90}, {"GAB010", 120}});
    workspace.calculate({"coolpump"});
    EXPECT_EQ(workspace.get("GAB024"), workspace.get("GAB020"));
    EXPECT_EQ(workspace.get("GAB025"), workspace.get("GAB021"));
}

}  // namespace
}  // namespace enginecalc::systems
