#pragma once

#include <SDL.h>

#include <optional>

namespace enginecalc::display {

/// The beep; silent where there is no sound.
class Speaker {
public:
    void beep();

private:
    std::optional<SDL_AudioDeviceID> device_;  ///< opened at the first beep; 0 if that failed
};

}  // namespace enginecalc::display
