// Laws that hold for every engine, on layouts other than those of the sample engines.
#include <cmath>

#include "calc/frame/curve.hpp"
#include "calc/frame/units.hpp"
#include "tests/calc/crank/engine_fixture.hpp"

namespace enginecalc::crank {
namespace {

class AnyLayout : public CrankTrain, public ::testing::WithParamInterface<SampleLayout> {
protected:
    AnyLayout() {
        arrange(GetParam());
        workspace.calculate({"thermal 5", "dynamics", "runtorque"});
    }

    /// ∮p dV of one cylinder with the exact travel of the piston, J.
    double indicated_work() const {
        const double radius = mm_to_m(workspace.get("AB0026")) / 2;
        const double rod = radius / workspace.get("BC0015");
        const auto travel = [&](int angle) {
            return -radius * std::cos(radians(angle)) -
                   std::sqrt(square(rod) - square(radius * std::sin(radians(angle))));
        };
        const auto pressure = workspace.get_array("PIN500");
        double work = 0;
        for (int angle = 0; angle < cycle_degrees; ++angle) {
            work += mpa_to_pa(pressure[angle]) * (travel(angle + 1) - travel(angle - 1)) / 2;
        }
        return work * mm2_to_m2(circle_area(workspace.get("AB0016")));
    }
};

TEST_P(AnyLayout, MeanTorqueDoesTheEffectiveWorkOfTheCycle) {
    const double work = GetParam().cylinders() * indicated_work() * workspace.get("BA0073");
    const double torque = workspace.get(journal_id("MKS", 5, GetParam().cranks(), JournalValue::mean));
    // The rod angle comes from a series, good to a few parts in 10000.
    EXPECT_NEAR(torque * 4 * pi, work, 0.002 * work);
}

TEST_P(AnyLayout, FlywheelGivesTheRequiredNonUniformityOnEveryRun) {
    workspace.set("DZ0545", 0.007);
    workspace.calculate({"flywheel"});
    const std::string table = workspace.table("mah");
    const double swing = workspace.get("OMEG51") - workspace.get("OMEG52");
    // The curve starts from the rated speed, which is up to δ/2 off its mean.
    EXPECT_NEAR(swing / mean_of(workspace.get_array("OMEG50")), 0.007, 0.007 * 0.01);

    workspace.calculate({"flywheel"});
    EXPECT_EQ(workspace.table("mah"), table);
}

TEST_P(AnyLayout, TablesKeepTheirWidth) {
    workspace.set({{"DA0161", 2}, {"HU0100", 1}, {"HU0007", 2}, {"HU0110", 1}});
    workspace.calculate({"dynamics", "flywheel", "journalload"});
    if (GetParam().cranks() <= 6) workspace.calculate({"balance"});
    for (const std::string suffix : {"fors", "nab", "mah", "poly", "urav"}) {
        const std::string file = read_file("result/demo" + suffix + ".res").value_or("");
        for (std::string_view line : split_lines(file)) {
            // A number too wide for its cell lengthens the line, but never moves the bar in front of it.
            const auto bar = line.find(U'│'_cp, 1);
            EXPECT_TRUE(bar == 56 ? line.size() >= 69 : line.size() == 69) << to_utf8(line);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, AnyLayout,
                         ::testing::Values(single, inline_three, inline_six, inline_eight, vee_twin, vee_twelve),
                         ::testing::PrintToStringParamName());

TEST_F(CrankTrain, RefusesEnginesOutsideTheMethod) {
    struct Case {
        std::vector<std::pair<Identifier, float>> inputs;
        std::vector<const char*> programs;
        const char* message;
    };
    const std::vector all{"dynamics", "runtorque", "flywheel", "balance", "journalload"};
    const Case cases[] = {
        {{{"AA0002", 3}}, all, "AA0002"},
        {{{"AA0002", 2}, {"AB0015", 5}}, all, "AB0015"},
        {{{"AB0015", 13}}, {"dynamics", "flywheel", "journalload"}, "Very more cilinder in your ICE"},
        {{{"AB0015", 9}}, {"runtorque", "flywheel", "journalload"}, "AB0015"},
        {{{"AB0015", 7}}, {"balance"}, "AB0015"},
        {{{"BC0015", 1}}, {"dynamics", "balance"}, "BC0015"},
        {{{"DZ0545", 0}}, {"flywheel"}, "DZ0545"},
        {{{"HU0001", 2}, {"HB0031", 500}}, {"balance"}, "HB0031"},
        {{}, {"flywheel"}, "MKS540"},
    };
    for (const auto& [inputs, programs, message] : cases) {
        workspace.load_engine("diesel-i4");
        workspace.set(inputs);
        for (const char* name : programs) EXPECT_THAT(workspace.refusal(name), HasSubstr(message)) << name;
    }
}

}  // namespace
}  // namespace enginecalc::crank
