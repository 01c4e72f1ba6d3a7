#pragma once

#include <cmath>

namespace enginecalc {

/// Drops the digits after the given decimal. A value that lies on that decimal within 32-bit accuracy keeps it.
inline double cut_to_decimals(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::floor(static_cast<float>(value * scale)) / scale;
}

}  // namespace enginecalc
