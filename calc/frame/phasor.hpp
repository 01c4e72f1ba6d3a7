#pragma once

#include <cmath>

namespace enginecalc {

/// A vector in the plane of rotation: a quantity F at the angle α is (F·cos α, F·sin α).
struct Phasor {
    double cosine = 0;
    double sine = 0;

    /// The unit vector at an angle in degrees. Whole degrees come from a table, and right angles are exact.
    static Phasor at(double angle);

    constexpr double squared_magnitude() const { return cosine * cosine + sine * sine; }
    double magnitude() const { return std::sqrt(squared_magnitude()); }

    /// Turned by the angle of a unit vector.
    constexpr Phasor turned(Phasor by) const {
        return {cosine * by.cosine - sine * by.sine, sine * by.cosine + cosine * by.sine};
    }
    Phasor turned(double angle) const { return turned(at(angle)); }

    constexpr Phasor& operator+=(Phasor other) { return *this = *this + other; }
    friend constexpr Phasor operator+(Phasor a, Phasor b) { return {a.cosine + b.cosine, a.sine + b.sine}; }
    friend constexpr Phasor operator*(double factor, Phasor a) { return {factor * a.cosine, factor * a.sine}; }
    friend constexpr Phasor operator-(Phasor a) { return -1 * a; }
    friend constexpr Phasor operator-(Phasor a, Phasor b) { return a + -b; }
};

/// The same direction, from 0 until 360 degrees.
double within_turn(double angle);

}  // namespace enginecalc
