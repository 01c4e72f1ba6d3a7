/*
 * Exercises a `Level` on the fixture's patterned private screen, checking where its buttons land,
 * which pixels answer to them and how they look when their relief changes. Expected rectangles are
 * worked out from `panel` and compared with what the level reports, while the drawing is judged
 * from pictures of the screen.
 */
#include "ui/kit/level.hpp"

#include "tests/ui/kit/kit_fixture.hpp"

namespace enginecalc::test {
namespace {

using Buttons = KitFixture;

constexpr Rect panel{100, 50, 400, 250};

TEST_F(Buttons, LieAtTheirDistanceFromACorner) {
    // With 5 and 7 the left edge is 100 + 5 = 105 and the top 50 + 7 = 57; at the right and bottom
    // the distance is taken off, 400 - 5 = 395 and 250 - 7 = 243. The 10 in the last case widens
    // the button from 30 pixels to 86.
    const std::pair<ButtonPlace, Rect> cases[] = {
        {{Corner::top_left, 5, 7}, {105, 57, 135, 78}},
        {{Corner::top_right, 5, 7}, {365, 57, 395, 78}},
        {{Corner::bottom_right, 5, 7}, {365, 222, 395, 243}},
        {{Corner::bottom_left, 5, 7, 10}, {105, 222, 191, 243}},
    };
    Level level(screen, panel);
    for (int item = 0; const auto& [place, outline] : cases) {
        level.draw_button(item, place, "Esc");
        EXPECT_EQ(level.button(item), outline);
        // The probe is the outline's top right pixel, so the edges belong to the button here.
        EXPECT_EQ(level.button_at({outline.x2, outline.y1}), item++);
    }
    EXPECT_EQ(level.button_at({136, 57}), std::nullopt);

    Level strict(screen, panel, Edges::outside);
    strict.draw_button(0, cases[0].first, "Esc");
    EXPECT_EQ(strict.button_at({105, 60}), std::nullopt);
    EXPECT_EQ(strict.button_at({106, 60}), 0);
}

TEST_F(Buttons, KeepTheirCaptionThroughEveryRelief) {
    const std::tuple<Relief, Colour, Colour> cases[] = {
        {Relief::sunk, Colour::dark_grey, Colour::white},
        {Relief::flat, Colour::light_grey, Colour::light_grey},
        {Relief::raised, Colour::white, Colour::dark_grey},
    };
    Level level(screen, panel);
    level.draw_button(0, {Corner::top_left, 5, 7}, "Esc");
    // Taken before any relief is named. The raised case must stay last, because the picture after
    // the loop is compared with this one.
    const Picture first = picture();
    for (const auto& [relief, top, bottom] : cases) {
        level.draw_button(0, relief);
        EXPECT_EQ(picture().at({120, 58}), top);
        EXPECT_EQ(picture().at({120, 77}), bottom);
    }
    EXPECT_TRUE(picture() == first);
    EXPECT_EQ(first.find("Esc", GlyphSet::standard), (Rect{109, 59, 132, 77}));
}

}  // namespace
}  // namespace enginecalc::test
