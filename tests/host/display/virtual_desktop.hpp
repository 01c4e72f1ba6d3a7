#pragma once

#include <csignal>

#include "tests/support/picture.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {

/// An X server without a monitor, on which the programs started meanwhile open their windows.
/// Its size makes the window show the 640 × 480 screen at twice the size.
class VirtualDesktop {
public:
    /// `layout` is the keyboard's: "us" or "ru".
    explicit VirtualDesktop(const std::string& layout);
    ~VirtualDesktop();

    /// Waits for the window and gives it the keyboard.
    void focus_window();
    /// What the window's close button does.
    void close_window();
    /// Ends the X server under the window's feet.
    void end_server() { server_->signal(SIGKILL); }

    /// Names as xdotool takes them, between blanks; a number is the code of a key's place on the keyboard.
    void press(std::string_view keys);
    /// Waits for the text, clicks on it and takes the pointer out of the window.
    void click_on(std::string_view text, int button = 1);

    /// What the monitor would show in the window; a pixel that is no crisp square of a known shade comes as yellow.
    Picture picture() const;
    /// Waits for a text in the window.
    [[nodiscard]] ::testing::AssertionResult comes_to_show(std::string_view text) const;

private:
    std::optional<Child> server_;
};

}  // namespace enginecalc::test
