#include "calc/frame/phasor.hpp"

#include <array>

#include "calc/frame/units.hpp"

namespace enginecalc {
namespace {

Phasor unit_vector(double angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

/// Out of line, as it runs once.
[[gnu::noinline]] std::array<Phasor, 360> whole_degrees() {
    std::array<Phasor, 360> table;
    for (int angle = 0; angle < 360; ++angle) {
        table[angle] = angle < 90 ? unit_vector(angle) : table[angle - 90].turned(Phasor{0, 1});
    }
    return table;
}

/// Out of line, so that the usual case of `Phasor::at` needs no frame of its own.
[[gnu::noinline]] Phasor reduced_unit_vector(double angle, const std::array<Phasor, 360>& table) {
    const double reduced = within_turn(angle);
    return reduced == std::trunc(reduced) ? table[static_cast<int>(reduced)] : unit_vector(reduced);
}

}  // namespace

Phasor Phasor::at(double angle) {
    static const auto table = whole_degrees();
    // A whole number of degrees, the usual case, reduces exactly as within_turn would, without its division. Whole
    // turns added first make it positive, which makes the remainder cheaper.
    constexpr double largest_whole = 1e6;
    constexpr unsigned whole_turns = 360 * 3000;
    static_assert(whole_turns > largest_whole);
    if (std::abs(angle) < largest_whole) {
        const int whole = static_cast<int>(angle);
        if (whole == angle) return table[(whole + whole_turns) % 360];
    }
    return reduced_unit_vector(angle, table);
}

double within_turn(double angle) {
    const double reduced = angle - 360 * std::floor(angle / 360);
    // Rounding can leave it just outside.
    return reduced < 0 || reduced >= 360 ? 0 : reduced;
}

}  // namespace enginecalc
