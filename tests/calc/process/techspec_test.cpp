/*
 * Tests the sizing of an engine as a plain function against a hand calculation, then the layout of
 * the file that the techspec program writes. The first needs no Workspace; the second reads the
 * file as raw bytes, so that line lengths can be checked.
 */
#include "calc/process/techspec/sizing.hpp"
#include "platform/file.hpp"
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::process {
namespace {

using namespace test;

TEST(Sizing, MatchesAnEngineWorkedByHand) {
    const EngineSize out = size_engine({.required_power = 100,
                                        .installation_efficiency = 0.9,
                                        .rated_speed = 3000,
                                        .strokes = 4,
                                        .heating_value = 42.5,
                                        .effective_efficiency = 0.35,
                                        .intake_pressure = 0.1,
                                        .intake_temperature = 293,
                                        .gas_constant = 287,
                                        .stoichiometric_air = 14.5,
                                        .excess_air = 1.4,
                                        .volumetric_efficiency = 0.85,
                                        .cylinders = 4,
                                        .bore = 120,
                                        .loss_constant = 0.05,
                                        .loss_slope = 0.0155});
    // Displacement and stroke are rounded, and later figures build on the rounded ones. 111.1111 /
    // 18.5170 is 6.0004 and becomes 6.00; four bores of 120 then need a stroke of 132.63, which
    // becomes 132.6. From this follow the piston speed, 132.6 * 3000 / 30000 = 13.26, and the
    // loss, 0.05 + 0.0155 * 13.26 = 0.2555.
    const std::pair<float, double> figures[] = {
        {out.rated_power, 111.1111},
        {out.fuel_consumption, 242.0168},
        {out.charge_density, 1.1892},
        {out.effective_pressure, 0.7407},
        {out.litre_power, 18.5170},
        {out.displacement, 6.00},
        {out.stroke, 132.6},
        {out.stroke_to_bore, 1.1050},
        {out.torque, 353.7037},
        {out.piston_speed, 13.26},
        {out.loss_pressure, 0.2555},
        {out.indicated_pressure, 0.9962},
        {out.mechanical_efficiency, 0.7435},
        {out.indicated_efficiency, 0.4707},
    };
    // Worked to four decimals.
    for (const auto& [actual, expected] : figures) EXPECT_NEAR(actual, expected, 1e-4);
}

TEST(Techspec, WritesTwoTablesOf69Columns) {
    const Workspace workspace;
    workspace.calculate({"techspec"});
    const std::string file = read_required_file("result/demoAB.res");
    const auto lines = split_lines(file);
    // Two tables of 19 and 14 rows, each with four lines of frame and title, and two lines
    // besides.
    EXPECT_EQ(lines.size(), (4 + 19) + 2 + (4 + 14));
    // The size counts bytes. Frame characters would take three each in UTF-8, so the test also
    // holds the file to one byte per character.
    for (std::string_view line : lines) EXPECT_EQ(line.size(), trimmed(line).empty() ? 70 : 69);
    EXPECT_THAT(workspace.table("AB"), HasSubstr("√к [кг/м³] │    1.15    │\r\n"));
}

}  // namespace
}  // namespace enginecalc::process
