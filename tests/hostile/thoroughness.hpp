#pragma once

#include <algorithm>
#include <cstdlib>

namespace enginecalc::test {

/// How many times longer than usual the hostile tests are to run: ENGINECALC_THOROUGH, or 1.
inline int thoroughness() {
    const char* factor = std::getenv("ENGINECALC_THOROUGH");
    return factor != nullptr ? std::max(std::atoi(factor), 1) : 1;
}

}  // namespace enginecalc::test
