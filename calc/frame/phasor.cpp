#include "calc/frame/phasor.hpp"

#include <array>

#include "calc/frame/units.hpp"

namespace enginecalc {
namespace {

Phasor unit_vector(double angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

std::array<Phasor, 360> whole_degrees() {
    std::array<Phasor, 360> table;
    for (int angle = 0; angle < 360; ++angle) {
        table[angle] = angle < 90 ? unit_vector(angle) : table[angle - 90].turned(Phasor{0, 1});
    }
    return table;
}

}  // namespace

Phasor Phasor::at(double angle) {
    static const auto table = whole_degrees();
    const double reduced = within_turn(angle);
    return reduced == std::trunc(reduced) ? table[static_cast<int>(reduced)] : unit_vector(reduced);
}

double within_turn(double angle) {
    const double reduced = angle - 360 * std::floor(angle / 360);
    // Rounding can leave it just outside.
    return reduced < 0 || reduced >= 360 ? 0 : reduced;
}

}  // namespace enginecalc
