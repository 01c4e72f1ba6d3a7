/*
 * Compares single pixels and colour counts with what the wait window, the failure message and the
 * frames must draw. Some tests start a calculation through ScreenDriver, which holds the shared
 * block, presses keys and tells whether the program has ended. The others build a private screen
 * and call the drawing code directly.
 */
#include "kit/screen/wait_window.hpp"

#include "tests/support/screen_driver.hpp"

namespace enginecalc {
namespace {

using namespace test;

TEST(WaitWindow, ACalculationDrawsItOverItsCallersPicture) {
    const Workspace workspace;
    ScreenDriver driver;
    Raster(driver.block()).bar(vga_mode.bounds(), Colour::green);
    driver.start("techspec");
    ASSERT_EQ(driver.exit_code(), 0);

    const Picture picture = driver.picture();
    picture.save("wait-window");
    const std::pair<Point, Colour> samples[] = {
        {{169, 190}, Colour::white},      {{170, 191}, Colour::white},     {{171, 192}, Colour::light_cyan},
        {{441, 264}, Colour::light_cyan}, {{442, 265}, Colour::dark_grey}, {{443, 266}, Colour::dark_grey},
        {{176, 240}, Colour::blue},       {{436, 259}, Colour::blue},      {{437, 259}, Colour::light_cyan},
    };
    for (const auto& [point, colour] : samples) EXPECT_EQ(picture.at(point), colour) << point.x << ',' << point.y;
    // The window covers x 169 to 443 and y 190 to 266, 275 by 77 pixels. Each pixel outside it
    // must still be green, and none inside may be.
    EXPECT_EQ(std::ranges::count(picture.pixels, Colour::green), 640 * 480 - 275 * 77);
}

TEST(WaitWindow, TheBarFillsInProportionAndNeverShrinks) {
    SharedScreen shared = SharedScreen::create_private();
    shared.block().mode = ega_mode;
    Screen screen(shared, GlyphSet::standard);
    WaitWindow window(screen);
    for (int percent : {0, 50, 20}) window.calc_mess(percent);
    // After 20 the bar must still end where 50 had put it, so x 306 stays blue.
    EXPECT_EQ(screen.raster.pixel({306, 170}), Colour::blue);
    EXPECT_EQ(screen.raster.pixel({307, 182}), Colour::white);
}

TEST(Failure, StandsOverTheScreenUntilAKeyWhereTheMessageAsksForOne) {
    const Workspace workspace;
    replace_file("monitor/workfile.cfg", "");
    ScreenDriver driver;
    driver.start("techspec");
    driver.picture().save("failure");
    EXPECT_TRUE(driver.shows("В системе отсутствует идентификатор AB0001"));
    // No exit code yet: the program still waits for the key.
    EXPECT_EQ(driver.exit_code(), std::nullopt);
    driver.press(Key::space);
    EXPECT_EQ(driver.exit_code(), 2);
}

TEST(Frames, AChangeKeepsTheRestOfTheStyle) {
    SharedScreen shared = SharedScreen::create_private();
    Screen screen(shared, GlyphSet::standard);
    screen.frames.setram({Colour::white, Colour::dark_grey, Colour::light_grey, 2, 3, true});
    const FrameChange saved = screen.frames.getram();
    // Only the face is given; edge colours and widths must stay. Sunk puts the dark edge, 2 wide,
    // at the left and the white one, 3 wide, at the bottom in rows 17 to 19.
    screen.frames.setram({.face = Colour::cyan});
    screen.frames.draw_ramka({0, 0, 19, 19}, Relief::sunk);
    EXPECT_EQ(screen.raster.pixel({1, 10}), Colour::dark_grey);
    EXPECT_EQ(screen.raster.pixel({2, 10}), Colour::cyan);
    EXPECT_EQ(screen.raster.pixel({10, 16}), Colour::cyan);
    EXPECT_EQ(screen.raster.pixel({10, 17}), Colour::white);

    screen.frames.setram(saved);
    screen.frames.draw_ramka({0, 0, 19, 19}, Relief::flat);
    // Flat, the frame is face alone: 400 pixels in the restored light grey.
    EXPECT_EQ(std::ranges::count(Picture(screen.block).pixels, Colour::light_grey), 20 * 20);
}

}  // namespace
}  // namespace enginecalc
