#pragma once

#include "kit/screen/screen.hpp"

namespace enginecalc {

/// The window with the progress bar that a calculation shows. It stays on the screen when the program ends.
class WaitWindow {
public:
    explicit WaitWindow(Screen& screen) : screen_(&screen) {}
    /// Where there is no screen: nothing is drawn, and nobody waits.
    WaitWindow() = default;

    /// 0 draws the window with an empty bar; a higher percentage fills the bar that far.
    void calc_mess(int percent);

    /// Leaves a watching person a second to see the window of a calculation that is over at once.
    void linger() {
        if (screen_ != nullptr) screen_->input.delay(std::chrono::seconds(1));
    }

private:
    void draw_window();
    void fill_scroll_line(int percent);

    Screen* screen_ = nullptr;
    Rect bar_;
};

}  // namespace enginecalc
