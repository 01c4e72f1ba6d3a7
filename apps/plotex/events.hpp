#pragma once

#include "ui/kit/events.hpp"

namespace enginecalc::plotex {

/// The one source of the plotter's keys and clicks. It shows the pointer while it waits.
class EventReader {
public:
    explicit EventReader(Screen& screen);

    /// A key, or a left or right click at the moment of its press; both buttons together count as the left.
    Event Input();

    /// Leaves the last event for the next reader.
    void UnInput() { UnIn = true; }
    /// Drops an event that was left.
    void forget() { UnIn = false; }

private:
    /// In the high-resolution modes the pointer is the plotter's own arrow, drawn into the pixels.
    bool draws_own_arrow() const;
    void MouseOn(Point at);
    void MouseOff();
    Event next();

    Screen& screen_;
    Mouse mouse_;
    Event inpstr;
    bool UnIn = false;
    bool button_held_ = false;
    Point arrow_at_;
    Image UnderMouse;
};

}  // namespace enginecalc::plotex
