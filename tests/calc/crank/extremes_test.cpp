#include "calc/crank/extremes.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace enginecalc::crank {
namespace {

// Whatever order the values are taken in, the extremes must be those of one value after the other, to the bit: a zero
// keeps the sign of the first zero reached, and a NaN counts for nothing.
TEST(CurveExtremes, AreThoseOfValueByValueInclusion) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto curve_of = [](std::initializer_list<std::pair<int, float>> values, float elsewhere) {
        Curve curve;
        curve.fill(elsewhere);
        for (auto [angle, value] : values) curve[angle] = value;
        return curve;
    };
    Curve waves;
    for (int angle = 0; angle < cycle_degrees; ++angle) waves[angle] = 100 * std::sin(angle * 0.37F) - angle;
    const std::pair<const char*, Curve> cases[] = {
        {"waves", waves},
        {"a minimum of -0 before +0 in an earlier lane", curve_of({{0, 5}, {1, -0.0F}, {4, 0}}, 0)},
        {"a minimum of +0 before -0 in an earlier lane", curve_of({{0, 5}, {1, 0}, {4, -0.0F}}, -0.0F)},
        {"a maximum of zero", curve_of({{3, -0.0F}, {5, 0}}, -1)},
        {"NaNs", curve_of({{0, nan}, {2, -7}, {9, nan}, {13, 4}}, 1)},
        {"all the same", curve_of({}, 2)},
        {"a maximum reached twice", curve_of({{5, 9}, {2, 9}}, 1)},
        {"nothing above where the maximum starts", curve_of({{7, Extremes{}.max}}, -1)},
    };
    const Extremes starts[] = {{}, {.max = -4, .min = 4}, {.max = 0, .min = -0.0F}};
    for (const auto& [name, curve] : cases) {
        // Whole curves, and lengths that leave values beyond the last full group of lanes.
        for (std::size_t length : {std::size_t{cycle_degrees}, std::size_t{361}, std::size_t{7}}) {
            for (const Extremes& start : starts) {
                SCOPED_TRACE(name);
                SCOPED_TRACE(length);
                const auto values = std::span(curve).first(length);
                Extremes expected = start;
                for (float value : values) expected.include(value);
                Extremes found = start;
                include_values(found, values);
                EXPECT_EQ(std::bit_cast<std::uint32_t>(found.max), std::bit_cast<std::uint32_t>(expected.max));
                EXPECT_EQ(std::bit_cast<std::uint32_t>(found.min), std::bit_cast<std::uint32_t>(expected.min));
            }
            SCOPED_TRACE(name);
            SCOPED_TRACE(length);
            const auto values = std::span(curve).first(length);
            const Extremes expected = extremes_of(values);
            const Extremes found = extremes_and_angle_of_max(values);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(found.max), std::bit_cast<std::uint32_t>(expected.max));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(found.min), std::bit_cast<std::uint32_t>(expected.min));
            EXPECT_EQ(found.angle_of_max, expected.angle_of_max);
        }
    }
}

}  // namespace
}  // namespace enginecalc::crank
