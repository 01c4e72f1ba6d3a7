/*
 * Runs a program against a shared screen and plays the person in front of it. Input goes in
 * through the screen, and settle() then holds the test until the program is idle or gone, so that
 * a picture taken next shows the finished reaction. start() has to come before the other actions,
 * because they use the program that it creates.
 */
#include "tests/support/screen_driver.hpp"

#include <csignal>

#include "platform/code_page.hpp"

namespace enginecalc::test {

using namespace std::chrono_literals;

// The log lies beside the workspace, where the programs do not see it.
ScreenDriver::ScreenDriver() : screen_(SharedScreen::create()), log_("../screen-output") {
    screen_.show_to(Audience::script);
}

ScreenDriver::~ScreenDriver() {
    screen_.close();
    if (program_) program_->signal(SIGKILL);
}

void ScreenDriver::start(std::string_view name, const Arguments& arguments) {
    program_.reset();
    // Clears what an earlier program left, since settle() below relies on the screen's idleness.
    block().idle_at = 0;
    // The path is relative, so output() finds this file only while the same workspace is the
    // current directory.
    const auto output = File::open(log_, File::Mode::overwrite);
    program_.emplace(name.starts_with('/') ? std::string(name) : program(name), arguments,
                     Redirection{.output = &output.value()});
    settle();
}

void ScreenDriver::press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        // Settling after each key lets the program react to one before the next arrives.
        screen_.deliver(key);
        settle();
    }
}

void ScreenDriver::press(std::initializer_list<Key> keys) {
    for (Key key : keys) press(key);
}

void ScreenDriver::type(std::string_view text) {
    const std::string characters = to_code_page(text).value();
    for (char character : characters) press(character_key(character));
}

void ScreenDriver::set_mouse(MouseState mouse) {
    screen_.deliver(mouse);
    settle();
}

void ScreenDriver::click(Point at, int buttons) {
    screen_.deliver(MouseState{at, buttons});
    set_mouse({at, 0});
}

void ScreenDriver::click_on(std::string_view text, int buttons) {
    const auto place = locate(text);
    // A missing text ends this function here, without a click, but the calling test goes on.
    ASSERT_TRUE(place) << "not on the screen: " << text;
    click({(place->x1 + place->x2) / 2, (place->y1 + place->y2) / 2}, buttons);
}

void ScreenDriver::close_window() {
    screen_.close();
    // This wait has no deadline of its own, unlike settle().
    program_->wait();
}

bool ScreenDriver::is_raised(std::string_view caption) const {
    const Rect place = locate(caption).value();
    // The light edge is looked for one pixel above the caption's top left corner. A caption that
    // is not on the screen makes value() throw.
    return picture().at({place.x1, place.y1 - 1}) == Colour::white;
}

void expect_selection_moves(ScreenDriver& driver, Key key, std::string_view from, std::string_view to) {
    EXPECT_TRUE(driver.is_raised(from)) << from;
    EXPECT_FALSE(driver.is_raised(to)) << to;
    // The copy has to be taken before the key, as the driver shows only the present state.
    const Picture before = driver.picture();
    driver.press(key);
    EXPECT_FALSE(driver.picture() == before) << "the key shows nothing, from " << from << " to " << to;
    EXPECT_TRUE(driver.is_raised(to)) << to;
    EXPECT_FALSE(driver.is_raised(from)) << from;
}

std::string ScreenDriver::output() const {
    return read_required_file(log_);
}

void ScreenDriver::settle() {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // The exit code is asked for as well, because a program that has ended will not become idle
    // any more.
    while (!screen_.wait_until_idle(2ms) && !program_->exit_code()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the program hangs");
    }
}

}  // namespace enginecalc::test
