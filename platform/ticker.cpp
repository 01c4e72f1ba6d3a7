/*
 * Counts each period from the call that noticed the last beat, and uses up beats silently while no
 * person watches.
 */
#include "platform/ticker.hpp"

namespace enginecalc {

bool Ticker::due() {
    if (Clock::now() < next_) return false;
    next_ = Clock::now() + period_;
    return block_.audience == Audience::person;
}

std::chrono::milliseconds Ticker::remaining() const {
    using std::chrono::milliseconds;
    // Rounded up, so that a wait of this length does not end just before the beat.
    return std::max(milliseconds(0), std::chrono::ceil<milliseconds>(next_ - Clock::now()));
}

}  // namespace enginecalc
