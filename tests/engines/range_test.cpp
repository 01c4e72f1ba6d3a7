// Runs every calculation on engines from a 50 cm³ single to a 50 l V12, in-line and V, with and without deviations of
// the masses and with regimes left out, and reads what they print and store.
#include <cmath>
#include <regex>

#include "calc/frame/catalogue.hpp"
#include "calc/frame/units.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/text.hpp"
#include "tests/support/test_engines.hpp"

namespace enginecalc::test {
namespace {

struct Engine {
    const char* name;
    TestEngine engine;
    int scatter;            ///< DA0161: 1 no deviations of the masses, 2 random ones, 3 the given ones
    bool regimes_left_out;  ///< regimes 1, 3 and 6 get no pressure curve
};

const Engine engines[] = {
    {"Single", petrol_single, 1, false},
    {"SingleWithDeviationsAndRegimesLeftOut", petrol_single, 2, true},
    {"InLineFourWithDeviationsAndRegimesLeftOut", diesel_i4, 3, true},
    {"VeeEightWithDeviationsAndRegimesLeftOut", diesel_v8, 3, true},
    {"VeeTwelve", diesel_v12, 1, false},
    {"VeeTwelveWithDeviationsAndRegimesLeftOut", diesel_v12, 3, true},
};

/// The rows of the result tables that print a figure of zero with a sign, in UTF-8.
std::vector<std::string> negative_zeros() {
    static const std::regex negative_zero(R"((^|[^\w.])-0(\.0*)?($|[^\w.]))");
    std::vector<std::string> found;
    for (const std::string& name : list_directory("result")) {
        const std::string table = read_required_file("result/" + name);
        for (std::string_view line : split_lines(table)) {
            const std::string row = to_utf8(line);
            if (std::regex_search(row, negative_zero)) found.push_back(name + ": " + row);
        }
    }
    return found;
}

class EngineRange : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        const Engine& engine = GetParam();
        load_engine(workspace, engine.engine);
        workspace.set("DA0161", engine.scatter);
        workspace.set({{"DT0001", 1.5}, {"DT0003", -0.6}, {"DT0007", 0.8}, {"DT0022", -2}, {"DT0043", -1}});
        if (engine.regimes_left_out) {
            calculate_leaving_out(workspace, {1, 3, 6});
        } else {
            workspace.calculate_all();
        }
    }

    Workspace workspace;
};

TEST_P(EngineRange, PrintsEveryBoxStraightAndNoZeroWithASign) {
    EXPECT_THAT(crooked_rows(), ::testing::IsEmpty());
    EXPECT_THAT(negative_zeros(), ::testing::IsEmpty());
    if (GetParam().regimes_left_out) return;
    ASSERT_EQ(workspace.run("enginecalc", {"calc", "--indicator"}).exit_code, 0);
    EXPECT_THAT(crooked_rows(), ::testing::IsEmpty());
    EXPECT_THAT(negative_zeros(), ::testing::IsEmpty());
}

/// The figure in the row of the balance tables that holds the label, and its number of decimals.
std::pair<double, int> printed(const std::string& table, const std::string& label) {
    for (std::string_view line : split_lines(table)) {
        if (line.find(label) == line.npos) continue;
        const std::string_view bar = "│";
        const std::size_t right = line.rfind(bar), left = line.rfind(bar, right - 1) + bar.size();
        const std::string_view figure = trimmed(line.substr(left, right - left));
        const auto point = figure.find('.');
        return {parse_number(figure).value(), point == figure.npos ? 0 : static_cast<int>(figure.size() - point - 1)};
    }
    ADD_FAILURE() << "no row with " << label;
    return {};
}

// At 0° a harmonic's curve is its amplitude's projection on the crank of cylinder 1.
TEST_P(EngineRange, BalanceCurvesStandAtZeroDegreesWhereTheirPrintedAmplitudeAndDirectionPutThem) {
    const std::vector<float> angles = workspace.get_array("ARGO03");
    ASSERT_EQ(angles.size(), 360);
    for (int point = 0; point < 360; ++point) ASSERT_EQ(angles[point], point);

    struct Harmonic {
        Identifier curve;
        std::string amplitude;
        std::string direction;
        bool of_deviations;
    };
    const Harmonic harmonics[] = {
        {"UPJ001", "A_Pj1 [кН]", "dA_Pj1 [град]", false},  {"UPJ002", "A_Mj1 [Нм]", "dA_Mj1 [град]", false},
        {"UPJ011", "A_Pj2 [кН]", "dA_Pj2 [град]", false},  {"UPJ012", "A_Mj2 [Нм]", "dA_Mj2 [град]", false},
        {"UPJ007", "A_dPj1 [кН]", "dA_dPj1 [град]", true}, {"UPJ008", "A_dMj1 [Нм]", "dA_dMj1 [град]", true},
        {"UPJ017", "A_dPj2 [кН]", "dA_dPj2 [град]", true}, {"UPJ018", "A_dMj2 [Нм]", "dA_dMj2 [град]", true},
    };
    const std::string table = workspace.table("urav");
    for (const Harmonic& harmonic : harmonics) {
        if (harmonic.of_deviations && GetParam().scatter == 1) continue;
        const auto [amplitude, decimals] = printed(table, harmonic.amplitude);
        const double direction = printed(table, harmonic.direction).first;
        // Half a unit of the amplitude's last digit, and of the direction's, which is a tenth of a degree.
        const double tolerance = 0.5 * std::pow(10, -decimals) + amplitude * radians(0.05) + 1e-5 * amplitude;
        EXPECT_NEAR(workspace.get_array(harmonic.curve).at(0), amplitude * std::cos(radians(direction)), tolerance)
            << harmonic.curve.view();
    }
}

std::string name_of(const ::testing::TestParamInfo<Engine>& engine) {
    return engine.param.name;
}

INSTANTIATE_TEST_SUITE_P(FromFiftyCubicCentimetresToFiftyLitres, EngineRange, ::testing::ValuesIn(engines), name_of);

}  // namespace
}  // namespace enginecalc::test
