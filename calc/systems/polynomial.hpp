/*
 * Evaluates a polynomial from its coefficients, lowest power first.
 */
#pragma once

#include <initializer_list>

namespace enginecalc::systems {

/// c0 + c1·x + c2·x² + ...
constexpr double polynomial(double x, std::initializer_list<double> coefficients) {
    double sum = 0;
    // With x = 2 and coefficients 1, 3, 5 the terms are 1, 6 and 20, giving 27; an empty list
    // gives 0.
    for (double power = 1; double coefficient : coefficients) {
        sum += coefficient * power;
        power *= x;
    }
    return sum;
}

}  // namespace enginecalc::systems
