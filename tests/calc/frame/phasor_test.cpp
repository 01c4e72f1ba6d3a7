/*
 * Compares Phasor::at with the library's cosine and sine within a tolerance, and exactly with
 * itself one or more turns away.
 */
#include "calc/frame/phasor.hpp"

#include <gtest/gtest.h>

#include "calc/frame/units.hpp"

namespace enginecalc {
namespace {

void expect_same(Phasor actual, Phasor expected) {
    EXPECT_EQ(actual.cosine, expected.cosine);
    EXPECT_EQ(actual.sine, expected.sine);
}

TEST(Phasor, WholeDegreesOfEveryTurnAreThoseOfTheFirst) {
    for (int angle = -1080; angle <= 1080; ++angle) {
        SCOPED_TRACE(angle);
        const Phasor unit = Phasor::at(angle);
        EXPECT_NEAR(unit.cosine, std::cos(radians(angle)), 1e-14);
        EXPECT_NEAR(unit.sine, std::sin(radians(angle)), 1e-14);
        expect_same(unit, Phasor::at(within_turn(angle)));
    }
    // 999999 is 2777 turns of 360 and 279 degrees more; its negative therefore lands on 360 - 279
    // = 81.
    expect_same(Phasor::at(999999), Phasor::at(279));
    expect_same(Phasor::at(-999999), Phasor::at(81));
    // So far out that the angle is reduced by division, which must come to the same.
    expect_same(Phasor::at(360e4 + 37), Phasor::at(37));
    expect_same(Phasor::at(-360e4 - 37), Phasor::at(323));
    expect_same(Phasor::at(-90), {0, -1});
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign of a zero sine is left open.
    expect_same(Phasor::at(-0.0), {1, 0});
}

TEST(Phasor, FractionsOfADegreeAreComputed) {
    EXPECT_NEAR(Phasor::at(30.5).cosine, std::cos(radians(30.5)), 1e-15);
    // -329.5 is one turn below 30.5.
    EXPECT_NEAR(Phasor::at(-329.5).sine, std::sin(radians(30.5)), 1e-14);
}

}  // namespace
}  // namespace enginecalc
