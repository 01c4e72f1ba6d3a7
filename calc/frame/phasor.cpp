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
    // A whole number of degrees, the usual case, reduces exactly as within_turn would, without its division.
    if (std::abs(angle) < 1e6) {
        const int whole = static_cast<int>(angle);
        if (whole == angle) {
            const int reduced = whole % 360;
            return table[reduced < 0 ? reduced + 360 : reduced];
        }
    }
    return reduced_unit_vector(angle, table);
}

double within_turn(double angle) {
    const double reduced = angle - 360 * std::floor(angle / 360);
    // Rounding can leave it just outside.
    return reduced < 0 || reduced >= 360 ? 0 : reduced;
}

}  // namespace enginecalc
