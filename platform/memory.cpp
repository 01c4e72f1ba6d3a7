/*
 * Multiplies the available physical pages by the page size and clamps the product to between 0 and
 * 655,360.
 */
#include "platform/memory.hpp"

#include <unistd.h>

#include <algorithm>

namespace enginecalc {

int free_far_heap() {
    constexpr long conventional_memory = 640 * 1024;
    return static_cast<int>(std::clamp(sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE), 0L, conventional_memory));
}

}  // namespace enginecalc
