/*
 * Checks how mouse and keyboard input turns into events, and when the mouse is in use at all.
 * Input is delivered to the shared screen first and read afterwards, so the tests need no second
 * thread.
 */
#include "ui/kit/events.hpp"

#include "kit/workfile/projects.hpp"
#include "kit/workfile/store.hpp"
#include "platform/file.hpp"
#include "tests/ui/kit/kit_fixture.hpp"

namespace enginecalc::test {
namespace {

using Events = KitFixture;

TEST_F(Events, AClickCountsOnceWhereItWasPressedAndTheMiddleButtonIsEsc) {
    mouse.mouse_reset([] { return true; });
    shared.deliver(MouseState{{10, 20}, left_button});
    shared.deliver(MouseState{{300, 400}, 0});
    click({1, 1}, middle_button);

    // The release at {300, 400} makes no event of its own, and the click keeps the place of the
    // press.
    const Event dragged = next_event(screen, mouse);
    EXPECT_TRUE(dragged.left_click());
    EXPECT_EQ(dragged.click.position, (Point{10, 20}));
    EXPECT_EQ(next_event(screen, mouse).key, Key::escape);
    // Nothing may be left over from the two releases.
    EXPECT_FALSE(poll_event(screen, mouse));
}

TEST_F(Events, TheMouseNeedsBothADriverAndTheProjectsConsent) {
    Store(StoreVariant::b).write<std::int16_t>(mouse_setting, 0);
    // The setting is written first, because mouse_reset is what asks for the project's consent.
    mouse.mouse_reset(project_wants_mouse);
    click({10, 20}, left_button);
    EXPECT_FALSE(poll_event(screen, mouse));
    EXPECT_FALSE(screen.input.pointer().visible);

    Store(StoreVariant::b).write<std::int16_t>(mouse_setting, mouse_in_use);
    mouse.mouse_reset(project_wants_mouse);
    EXPECT_TRUE(screen.input.pointer().visible);

    // Without a mouse the project is not even opened.
    screen.block.has_mouse = false;
    // With the file gone, a reset that still asked the project would have nothing to open.
    remove_file(filekodex);
    mouse.mouse_reset(project_wants_mouse);
    EXPECT_FALSE(mouse.mouse_on());
}

}  // namespace
}  // namespace enginecalc::test
