#include "platform/arena.hpp"

#include <cstdint>
#include <numeric>

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

// Arrays of many sizes end to end, over ordinary blocks and blocks of huge pages, some larger than either: each keeps
// its own values, aligned, while the arena lives.
TEST(Arena, EveryArrayKeepsItsValuesWhileTheArenaLives) {
    Arena arena;
    std::vector<std::span<std::int32_t>> arrays;
    for (const std::size_t count : {1UL, 720UL, 3UL, 20'000UL, 0UL, 721UL, (1UL << 20) + 1, 300'000UL, 17UL}) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            const std::span<std::int32_t> array = arena.take<std::int32_t>(count);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array.data()) % alignof(std::max_align_t), 0U);
            std::iota(array.begin(), array.end(), static_cast<std::int32_t>(arrays.size() << 24));
            arrays.push_back(array);
        }
    }
    for (std::size_t at = 0; at < arrays.size(); ++at) {
        std::vector<std::int32_t> expected(arrays[at].size());
        std::iota(expected.begin(), expected.end(), static_cast<std::int32_t>(at << 24));
        EXPECT_TRUE(std::ranges::equal(arrays[at], expected)) << at;
    }
}

}  // namespace
}  // namespace enginecalc
