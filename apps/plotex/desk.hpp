#pragma once

#include "apps/plotex/diagram.hpp"
#include "apps/plotex/events.hpp"
#include "apps/plotex/screen_stack.hpp"

namespace enginecalc::plotex {

/// What all the plotter's widgets and dialogs share.
struct Desk {
    Screen& screen;
    EventReader events{screen};
    ScreenStack stack{screen};
    MyDiagram Diag;  ///< the current diagram

    /// Shows a topic of data/help/plotexhlp.txt, counted from 1, and puts the screen back.
    void Help(int topic);
};

}  // namespace enginecalc::plotex
