#pragma once

#include <chrono>

#include "platform/screen_block.hpp"

namespace enginecalc {

/// The beat of something that goes on by itself, such as a blinking cursor. It stands still unless a person watches.
///
///     if (ticker.due()) blink();
///     input.wait(ticker.remaining());
class Ticker {
public:
    Ticker(const ScreenBlock& block, std::chrono::milliseconds period) : block_(block), period_(period) {}

    /// True once for every period that has passed; beats that nobody asked for in time are dropped.
    bool due();
    /// Until the next beat.
    std::chrono::milliseconds remaining() const;

private:
    using Clock = std::chrono::steady_clock;

    const ScreenBlock& block_;
    std::chrono::milliseconds period_;
    Clock::time_point next_ = Clock::now() + period_;
};

}  // namespace enginecalc
