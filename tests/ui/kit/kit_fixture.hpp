#pragma once

#include "tests/support/picture.hpp"
#include "tests/support/workspace.hpp"
#include "ui/kit/layout.hpp"
#include "ui/kit/mouse.hpp"

namespace enginecalc::test {

/// A screen inside the test's own process, covered with a pattern that shows every misplaced pixel.
struct KitFixture : ::testing::Test {
    KitFixture() {
        shared.show_to(Audience::script);
        use_common_style(screen);
        for (int y = 0; y <= screen.MaxY(); ++y) {
            for (int x = 0; x <= screen.MaxX(); ++x) screen.raster.set_pixel({x, y}, colour_number((x + y * y) % 13));
        }
    }

    Picture picture() const { return Picture(screen.block); }

    void click(Point at, int buttons) {
        shared.deliver(MouseState{at, buttons});
        shared.deliver(MouseState{at, 0});
    }

    Workspace workspace;
    SharedScreen shared = SharedScreen::create_private();
    Screen screen{shared, GlyphSet::standard};
    Mouse mouse{screen};
};

}  // namespace enginecalc::test
