#pragma once

namespace enginecalc::strength {

/// A division that a zero divisor skips, leaving `otherwise`.
constexpr double quotient(double dividend, double divisor, double otherwise = 0) {
    return divisor == 0 ? otherwise : dividend / divisor;
}

}  // namespace enginecalc::strength
