#include "platform/clock.hpp"

#include <ctime>

namespace enginecalc {

Date today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint32_t time_seed() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::uint32_t>(now.tv_sec ^ now.tv_nsec);
}

}  // namespace enginecalc
