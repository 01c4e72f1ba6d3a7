#pragma once

#include <cstdint>

namespace enginecalc {

struct Date {
    int year;   ///< four digits
    int month;  ///< 1 to 12
    int day;    ///< 1 to 31
};

/// In local time.
Date today();

/// A number that differs from run to run, for seeding the random studies.
std::uint32_t time_seed();

}  // namespace enginecalc
