/*
 * Delivers mouse states to a private screen and checks what `Input` reads from it: a press
 * outlives its release until it is read or a wait passes over it, and a closed window ends a wait
 * for a key by throwing.
 */
#include "platform/input.hpp"

#include "platform/failure.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace std::chrono_literals;

class Polling : public ::testing::Test {
protected:
    Polling() { screen.show_to(Audience::script); }

    // Press and release arrive before anything is read, so a reader of the latest state alone
    // would miss the click.
    void click(Point at) {
        screen.deliver(MouseState{at, left_button});
        screen.deliver(MouseState{{0, 0}, 0});
    }

    SharedScreen screen = SharedScreen::create_private();
    Input input{screen};
};

TEST_F(Polling, APressStaysVisibleUntilItIsReadAndObeysTheRange) {
    input.set_pointer({.range = {100, 100, 200, 200}});
    click({150, 400});
    const MouseState press = input.read_mouse();
    EXPECT_EQ(press.buttons, left_button);
    // The range ends at 200, so y 400 is brought to 200 while x 150 stays.
    EXPECT_EQ(press.position, (Point{150, 200}));
    EXPECT_EQ(input.read_mouse().buttons, 0);
}

TEST_F(Polling, AClickThatAKeyboardLoopIgnoredDoesNotReachTheNextReader) {
    click({5, 5});
    input.wait(0ms);
    input.wait(0ms);
    EXPECT_EQ(input.read_mouse().buttons, 0);
}

TEST_F(Polling, ClosingTheWindowEndsTheWait) {
    screen.close();
    EXPECT_THROW(input.read_key(), WindowClosed);
}

}  // namespace
}  // namespace enginecalc
