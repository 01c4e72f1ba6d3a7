#pragma once

#include <SDL.h>

#include <vector>

#include "platform/keys.hpp"

namespace enginecalc::display {

/// Turns the window's events into the suite's keys. Characters come from text events, which follow the layout;
/// combinations with Alt and Ctrl come from scan codes, so that they work in a Russian layout too.
class Keyboard {
public:
    std::vector<Key> keys_of(const SDL_Event& event);

private:
    /// Alt-X also arrives as the text "x", right after its key event.
    bool text_belongs_to_combination_ = false;
};

}  // namespace enginecalc::display
