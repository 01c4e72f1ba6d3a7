#pragma once

#include "ui/kit/line_editor.hpp"

namespace enginecalc::kodex {

/// What all windows of the program share.
struct Desk {
    Screen& screen;
    Mouse mouse{screen};
    LineEditor editor{screen, mouse};
};

}  // namespace enginecalc::kodex
