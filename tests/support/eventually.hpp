#pragma once

#include <chrono>
#include <thread>

namespace enginecalc::test {

/// Waits for something that happens at its own pace. False only after so long that it will never happen.
template <class Condition>
[[nodiscard]] bool eventually(Condition holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (; !holds(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

}  // namespace enginecalc::test
