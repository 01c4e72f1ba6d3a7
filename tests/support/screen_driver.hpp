#pragma once

#include "platform/shared_screen.hpp"
#include "tests/support/picture.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {

/// Takes the place of `display`. Every action returns once the program waits for input again, or has ended.
class ScreenDriver {
public:
    ScreenDriver();
    ~ScreenDriver();

    /// Starts a built program, or the program at an absolute path, on this screen, in the current workspace.
    void start(std::string_view name, const Arguments& arguments = {});

    void press(Key key, int times = 1);
    void press(std::initializer_list<Key> keys);
    /// UTF-8.
    void type(std::string_view text);

    void set_mouse(MouseState mouse);
    /// Press and release arrive together, as they can from a real window.
    void click(Point at, int buttons = left_button);
    /// Clicks the middle of a text, which must be on the screen.
    void click_on(std::string_view text, int buttons = left_button);
    void close_window();
    /// Sends the program a signal, as a person's `kill` would.
    void signal(int number) const { program_->signal(number); }

    Picture picture() const { return Picture(block()); }
    /// UTF-8, in any of the usual glyph sets.
    bool shows(std::string_view text) const { return locate(text).has_value(); }
    std::optional<Rect> locate(std::string_view text) const { return picture().locate(text); }
    /// Whether the button with this caption has its light edge.
    bool is_raised(std::string_view caption) const;

    /// Nothing while the program runs.
    std::optional<int> exit_code() { return program_->exit_code(); }
    /// What the program has printed on the console.
    std::string output() const;

    ScreenBlock& block() const { return screen_.block(); }

private:
    void settle();

    SharedScreen screen_;
    std::string log_;
    std::optional<Child> program_;
};

/// Expects `key` to move the keyboard's selection, the one raised button among its neighbours, from one caption to
/// another, changing pixels on the way.
void expect_selection_moves(ScreenDriver& driver, Key key, std::string_view from, std::string_view to);

}  // namespace enginecalc::test
