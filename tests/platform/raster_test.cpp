/*
 * Draws on a private screen and checks the result by counting pixels of a colour or comparing
 * whole pictures. The cases sit at the edges: reversed ends, coordinates far outside the screen, a
 * concave outline and images that overhang the bottom.
 */
#include "platform/raster.hpp"

#include <climits>

#include "platform/shared_screen.hpp"
#include "tests/support/picture.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

class Drawing : public ::testing::Test {
protected:
    long count(Colour colour) const { return std::ranges::count(test::Picture(screen.block()).pixels, colour); }

    SharedScreen screen = SharedScreen::create_private();
    Raster raster{screen.block()};
};

TEST_F(Drawing, ALineIsTheSameFromEitherEnd) {
    raster.line({3, 5}, {40, 90}, Colour::red);
    // The line spans 38 columns and 86 rows, 5 to 90, and has one pixel in each row.
    EXPECT_EQ(count(Colour::red), 86);
    raster.line({40, 90}, {3, 5}, Colour::black);
    EXPECT_EQ(count(Colour::red), 0);

    raster.line({0, 0}, {99, 0}, Colour::red, LineStyle::dotted);
    EXPECT_EQ(count(Colour::red), 50);
}

TEST_F(Drawing, AViewportMovesTheOriginAndClipsOnlyWhenAsked) {
    raster.set_viewport({{10, 20, 19, 29}, true});
    // The difference of these ends does not fit an int. Of the diagonal, the 10 by 10 viewport
    // shows 10 pixels, the first at its own origin.
    raster.line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Colour::red);
    EXPECT_EQ(count(Colour::red), 10);
    EXPECT_EQ(screen.block().row(20)[10], Colour::red);

    raster.set_viewport({{10, 20, 19, 29}, false});
    raster.bar({5000, 5000, -5000, -5000}, Colour::blue);
    EXPECT_EQ(count(Colour::blue), 640 * 480);
}

TEST_F(Drawing, AConcavePolygonIsFilledToItsOutline) {
    const Point ell[] = {{0, 0}, {9, 0}, {9, 2}, {2, 2}, {2, 9}, {0, 9}};
    raster.fill_polygon(ell, Colour::red);
    // Rows 0 to 2 are 10 wide and rows 3 to 9 are 3 wide, outline included: 30 + 21 = 51.
    EXPECT_EQ(count(Colour::red), 10 * 3 + 3 * 7);
}

TEST_F(Drawing, AnImageOfOddWidthComesBackPixelForPixelInEveryMode) {
    for (VideoMode mode : {ega_mode, vga_mode, vesa_800_mode, vesa_1024_mode}) {
        raster.set_mode(mode);
        for (int x = 0; x < mode.width; ++x) raster.line({x, 0}, {x - 7, mode.height}, colour_number(x));
        const test::Picture before(screen.block());
        // 33 pixels wide and 26 rows high, of which the last 6 lie below the screen.
        const Rect area{mode.width - 33, mode.height - 20, mode.width - 1, mode.height + 5};
        const Image image = raster.get_image(area);
        EXPECT_EQ(image.size(), Raster::image_size(area));

        raster.bar(area, Colour::white);
        // Half an image must be accepted, but it cannot restore the whole area.
        raster.put_image(area.top_left(), image.substr(0, image.size() / 2));
        EXPECT_FALSE(test::Picture(screen.block()) == before);
        raster.put_image(area.top_left(), image);
        EXPECT_TRUE(test::Picture(screen.block()) == before);
    }
}

}  // namespace
}  // namespace enginecalc
