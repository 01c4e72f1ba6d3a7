/*
 * Tests the thermal cycle from its parts up to the whole program. Charge, valve and wall heat are
 * called directly with small inputs whose results can be worked out or checked for balance. The
 * Thermal fixture runs the program in a Workspace of its own for each test and reads back values,
 * curves and tables. Within one test the settings add up: a later calculate_with starts from what
 * the earlier ones set and computed.
 */
#include <cmath>
#include <set>

#include "calc/frame/families.hpp"
#include "calc/process/thermal/charge.hpp"
#include "calc/process/thermal/valve.hpp"
#include "calc/process/thermal/wall_heat.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::process {
namespace {

using namespace test;
using ::testing::Each;
using ::testing::FloatNear;
using Settings = std::vector<std::pair<Identifier, float>>;

// Used on tables mostly to count ┌, which stands once in each table, at its top left corner.
int count_of(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Charge, BurningConservesCarbonAndHydrogen) {
    const Fuel petrol{.kind = 1, .carbon = 0.855, .hydrogen = 0.145, .heating_value = 44, .molar_mass = 115};
    for (double excess_air : {0.8, 1.0, 1.2}) {
        const Stoichiometry gas = burn(petrol, excess_air);
        // The gas is counted in moles per unit mass of fuel, so 12 for carbon and 2 for hydrogen
        // turn it back into mass: 0.855 of carbon makes 0.07125 moles of the two oxides together.
        EXPECT_NEAR(12 * (gas.carbon_monoxide + gas.carbon_dioxide), petrol.carbon, 1e-12);
        EXPECT_NEAR(2 * (gas.hydrogen + gas.water), petrol.hydrogen, 1e-12);
        // The components take air as 20.8 % oxygen, the total as 21 %.
        EXPECT_NEAR(gas.carbon_monoxide + gas.carbon_dioxide + gas.hydrogen + gas.water + gas.nitrogen + gas.oxygen,
                    gas.products, 0.003 * gas.products);
        EXPECT_EQ(gas.unburnt_heat > 0, excess_air < 1);
    }
}

TEST(Charge, AnExcessAirEnteredAs085BelongsToTheRichestBand) {
    // As a float 0.85 is about 0.85000002, a little above the double 0.85, so a plain comparison
    // with the double would put it into the next band.
    const auto exponent = [](float excess_air) { return mixture_properties({true, 15, excess_air}, 1, 2000).exponent; };
    EXPECT_EQ(exponent(0.85F), exponent(0.8F));
    EXPECT_NE(exponent(0.85F), exponent(0.86F));
}

TEST(Valve, IsOpenExactlyBetweenItsEventsAcrossTheCyclesEnd) {
    const ValveGear gear{.mean_throat = 40, .rocker_ratio = 1.5, .seat_angle = 45};
    const Valve intake = design_intake_valve(gear, {.advance = 20, .lag = 40});
    const Valve late_intake = design_intake_valve(gear, {.advance = -5, .lag = 65});
    const Valve exhaust = design_exhaust_valve(gear, {.advance = 50, .lag = 10});
    for (int angle = 0; angle <= 720; ++angle) {
        // The intake opens at 720 - 20 = 700 and closes at 180 + 40 = 220. It is open across the
        // end of the cycle, hence the "or"; the late one, from 5 to 245, does not cross it and
        // takes an "and".
        EXPECT_EQ(valve_flow_area(intake, angle).area > 0, angle > 700 || angle < 220) << angle;
        EXPECT_EQ(valve_flow_area(late_intake, angle).area > 0, angle > 5 && angle < 245) << angle;
        EXPECT_EQ(valve_flow_area(exhaust, angle).area > 0, angle > 490 || angle < 10) << angle;
    }
    // At full lift h/d is 0.26: four tenths of the way from the coefficient 0.675 to 0.615.
    EXPECT_NEAR(valve_flow_area(intake, 100).inflow_coefficient, 0.651, 1e-9);
}

// Sections held in advance must equal the computed ones exactly, also for events at fractions of a
// degree. The allowance of 1.05 enlarges the area and leaves the coefficients alone.
TEST(Valve, HeldSectionsAreThoseOfEveryAngleWithTheAllowance) {
    const ValveGear gear{.mean_throat = 40, .rocker_ratio = 1.5, .seat_angle = 45};
    for (const Valve& valve : {design_intake_valve(gear, {.advance = 20, .lag = 40}),
                               design_intake_valve(gear, {.advance = -5.5, .lag = 65.5}),
                               design_exhaust_valve(gear, {.advance = 50.3, .lag = 10}),
                               design_exhaust_valve(gear, {.advance = -20, .lag = 170.7})}) {
        const FlowSections sections(valve, 1.05);
        for (int angle = 0; angle <= 720; ++angle) {
            FlowSection expected = valve_flow_area(valve, angle);
            expected.area *= 1.05;
            const FlowSection& held = sections.at(angle);
            EXPECT_EQ(held.area, expected.area) << valve.opens << " " << angle;
            EXPECT_EQ(held.inflow_coefficient, expected.inflow_coefficient) << valve.opens << " " << angle;
            EXPECT_EQ(held.outflow_coefficient, expected.outflow_coefficient) << valve.opens << " " << angle;
        }
    }
}

TEST(WallHeat, APressureFarBelowTheMotoredOneOnlyStillsTheGas) {
    const ThermalInput in{.bore = 100, .stroke = 100, .speed = 600};
    const GasState intake_end{.pressure = 1e5, .temperature = 330, .volume = 8.4e-4};
    // The mean piston speed is 2 * 0.1 m * 600 / 60 = 2 m/s. Without a pressure difference just
    // that term is left; a large negative difference must stop at 0 and not turn the velocity
    // negative.
    EXPECT_NEAR(fired_gas_velocity(in, intake_end, 0), 2.28 * 2, 1e-9);
    EXPECT_EQ(fired_gas_velocity(in, intake_end, -1e6), 0);
}

class Thermal : public ::testing::Test, protected Workspace {
protected:
    void calculate_with(const Settings& settings) {
        set(settings);
        calculate({"thermal 5"});
    }
    float peak_pressure(int cylinder) { return std::ranges::max(get_array(pressure_id(rated_regime, cylinder))); }
};

// The figures come from a separately written model of the cycle.
TEST_F(Thermal, PetrolEngineRichAndThrottledWithFractionalAngles) {
    calculate_with({{"AA0001", 1}, {"AB0001", 8.5}, {"AB0013", 0.9}, {"BA0005", 115}, {"AB0006", 44}});
    EXPECT_NEAR(get("BA0066"), 1.22547, 1e-4);
    EXPECT_NEAR(get("BA0051"), 5695.24, 0.1);

    // Fuel and compression ratio stay as set above; this adds the throttled intake and timings
    // that fall between whole degrees.
    calculate_with(
        {{"AB0013", 0.8}, {"AB0009", 0.07}, {"BAN500", 55.7}, {"BAN501", 20.5}, {"BAN508", 40.3}, {"BAN509", 56.5}});
    EXPECT_NEAR(get("BA0066"), 0.834947, 1e-4);
    EXPECT_NEAR(get("BA0040"), 0.074195, 1e-5);
    EXPECT_NEAR(get("BA0048"), 2675.93, 0.1);
}

TEST_F(Thermal, HalfADegreeOfExhaustTimingChangesLittle) {
    calculate_with({{"BAN509", 56}});
    const float at_bottom = get_array("PIN500")[540];
    calculate_with({{"BAN509", 56.5}});
    EXPECT_NEAR(get_array("PIN500")[540], at_bottom, 0.02 * at_bottom);
}

TEST_F(Thermal, IntakeLossOfABoostedEngineCountsFromTheBoostPressure) {
    calculate_with({{"AB0009", 0.17}});
    EXPECT_NEAR(get("BA0036"), 1000 * (0.17 - get("BA0037")), 1e-3);
}

TEST_F(Thermal, CylindersGetOneCurveDelayedAndEstimatesStay) {
    // The delay of 89.5 is rounded to 90, so PIN502 equals PIN501, and 720 is a whole cycle, so
    // PIN503 equals PIN500. A delay of 90 brings the value at 720 - 90 = 630 to angle 0, which is
    // the rotation below.
    calculate_with({{"DA0143", 90}, {"DA0144", 89.5}, {"DA0145", 720}, {"BA0044", 4.25}, {"BA0047", 9}});
    auto curve = get_array("PIN500");
    EXPECT_EQ(get_array("PIN503"), curve);
    std::ranges::rotate(curve, curve.begin() + 630);
    EXPECT_EQ(get_array("PIN501"), curve);
    EXPECT_EQ(get_array("PIN502"), curve);
    EXPECT_EQ(get_array("ARGO01")[719], 719);
    EXPECT_EQ(get("BA0047"), 9);
    EXPECT_THAT(table("tep5"), HasSubstr("pc [МПа] │    4.25   │"));
    EXPECT_EQ(count_of(table("tep5"), "┌"), 8);
}

TEST_F(Thermal, AMisfireLeavesTheEnginesFiguresAndTheOtherCylinders) {
    // The plain run gives the figures that the misfire must leave as they are.
    calculate_with({});
    const float power = get("BA0069");
    const float peak = peak_pressure(1);
    calculate_with({{"PRO501", 1}, {"PRO502", 4}});
    EXPECT_EQ(get("BA0069"), power);
    EXPECT_EQ(peak_pressure(3), peak);
    EXPECT_LT(peak_pressure(4), 0.6 * peak);
    // Five sets of eight tables instead of the single set of a plain run.
    EXPECT_EQ(count_of(table("tep5"), "┌"), 8 * 5);
    EXPECT_THAT(table("tep5"), HasSubstr("Расчет  4 цилиндра"));
}

TEST_F(Thermal, AMisfiringCylinderIsDrawnOrChecked) {
    calculate_with({{"PRO501", 1}, {"PRO502", 0}});
    const int drawn = static_cast<int>(get("PRO502"));
    // A 0 in PRO502 asks for a draw, and the cylinder drawn is stored there. Cylinder 4 is not
    // among those accepted, so it can serve as the sound one below.
    ASSERT_THAT(drawn, ::testing::AnyOf(1, 2, 3));
    EXPECT_LT(peak_pressure(drawn), 0.6 * peak_pressure(4));

    set("PRO502", 5);
    EXPECT_THAT(run("thermal", {"5"}).output, HasSubstr("Sam Durak"));
}

TEST_F(Thermal, CompressionRatiosAreGivenOrReducedAtRandom) {
    calculate_with({{"EPS001", 1.5}, {"EPS100", 16}, {"EPS101", 14}});
    EXPECT_LT(peak_pressure(2), 0.95 * peak_pressure(1));

    // Equal limits leave nothing to chance: a reduction of 5 % makes 0.95 * 16 = 15.2.
    calculate_with({{"EPS001", 2}, {"EPS002", 5}, {"EPS003", 5}});
    EXPECT_FLOAT_EQ(get("EPS103"), 0.95 * 16);

    // EPS003 is still 5, so the reductions lie between 5 and 30 %, that is within 12.5 of 17.5;
    // the extra 0.001 allows for float rounding.
    calculate_with({{"EPS002", 30}});
    std::set<float> reductions;
    for (int index = 0; index < 4; ++index) reductions.insert(100 * (1 - get(numbered("EPS1%02d", index)) / 16));
    EXPECT_GT(reductions.size(), 1);
    EXPECT_THAT(reductions, Each(FloatNear(17.5, 12.501)));
    // The reductions come in steps of 0.1 %; std::remainder gives the distance to the nearest
    // step, on either side.
    for (float reduction : reductions) EXPECT_NEAR(std::remainder(reduction, 0.1), 0, 1e-3);
}

TEST_F(Thermal, AStudyLogsOnePointPerVariantUntilTheLogIsFull) {
    calculate_with({{"ALF001", 1}, {"ALF002", 2}, {"ISL001", 92}});
    // Five points are added to the 92 there were, at indices 92 to 96.
    EXPECT_EQ(get("ISL001"), 97);
    EXPECT_EQ(get_array("ISLA04")[92], get("AB0013"));
    EXPECT_EQ(get_array("ISLA01")[96], get("ALF503"));
    EXPECT_EQ(get_array("ISLP02")[92], get("BA0066"));

    EXPECT_EQ(count_of(run("thermal", {"5"}).output, "ISL001"), 1);
    // Five more would make 102, but the log ends at 100: the last two are dropped with a single
    // message, and the tables are still printed for all five variants.
    EXPECT_EQ(get("ISL001"), 100);
    EXPECT_EQ(count_of(table("tep5"), "┌"), 8 * 5);
}

TEST_F(Thermal, RefusesACycleThatCannotBeSimulated) {
    const std::tuple<Identifier, float, const char*> cases[] = {
        {"BAN501", 140, "BAN501"},  // burns before the intake closes
        {"BAN500", 138, "BAN500"},  // still burns when the exhaust opens
        {"DA0144", 721, "DA0144"}, {"AB0015", 13, "AB0015"}, {"AB0004", 1, "масса или температура"},
    };
    for (const auto& [id, value, message] : cases) {
        // The sound value is put back after each case, so that the next one fails for its own
        // reason.
        const float sound = get(id);
        set(id, value);
        EXPECT_THAT(refusal("thermal 5"), HasSubstr(message));
        set(id, sound);
    }
    set({{"BAN507", -100}, {"BAN508", -100}});  // closes before it opens
    EXPECT_THAT(refusal("thermal 5"), HasSubstr("BAN508"));
    // No run in this test succeeds, so there must be no table at all.
    EXPECT_EQ(table("tep5"), "");
}

TEST_F(Thermal, TakesTheRegimeFromItsArgument) {
    // 01 is read as regime 1, while the table's name takes the argument as it was typed.
    calculate({"thermal 01"});
    EXPECT_THAT(table("tep01"), HasSubstr("[об/мин] │     800   │"));
}

}  // namespace
}  // namespace enginecalc::process
