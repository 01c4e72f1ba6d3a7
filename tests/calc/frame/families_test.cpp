/*
 * Compares numbered with an Identifier built from the text of format, over numbers of both signs
 * and several lengths.
 */
#include "calc/frame/families.hpp"

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

// A name is what printf would print, cut or padded to six characters.
TEST(Families, NamesAreNumberedAsPrintfNumbersThem) {
    for (const int number : {0, 1, 7, 10, 99, 100, 1234, 56789, 1234567, -1, -7, -123, -12345}) {
        // 56789 prints as HU56789, seven characters, so the cut is tested here too: the name is
        // HU5678.
        EXPECT_EQ(numbered("HU%04d", number), Identifier(format("HU%04d", number))) << number;
        EXPECT_EQ(numbered("BA0%d95", number), Identifier(format("BA0%d95", number))) << number;
        EXPECT_EQ(numbered("PIN%d%02d", 3, number), Identifier(format("PIN%d%02d", 3, number))) << number;
        EXPECT_EQ(numbered("%s%d%02d", "T00", number, 12), Identifier(format("%s%d%02d", "T00", number, 12))) << number;
        // EPSILON alone overruns the six characters, so no digit of the number shows.
        EXPECT_EQ(numbered("%s%02d", "EPSILON", number), Identifier(format("%s%02d", "EPSILON", number))) << number;
    }
    EXPECT_EQ(numbered("%s%d%d%d", "RKS", 5, 2, 3), "RKS523");
    EXPECT_EQ(numbered("D%d", 9), "D9    ");
}

}  // namespace
}  // namespace enginecalc
