#pragma once

#include <iterator>
#include <random>

namespace enginecalc::test {

/// Chance that falls the same way on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed = 1) : engine_(seed) {}

    int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool one_in(int count) { return below(count) == 0; }
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

}  // namespace enginecalc::test
