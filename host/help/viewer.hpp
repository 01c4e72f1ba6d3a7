#pragma once

#include "host/help/topic.hpp"
#include "ui/kit/mouse.hpp"

namespace enginecalc::help {

/// Shows the topic in a window in the middle of the screen until the user leaves. The window stays on the screen.
void show_topic(Screen& screen, Mouse& mouse, const Topic& topic);

}  // namespace enginecalc::help
