// Room for many arrays that live as long as one owner.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace enginecalc {

/// Hands out room for arrays end to end, from blocks of its own that it gives back only when it dies.
///
/// Fresh memory costs the kernel a fault for each page of 4 KB when it is first touched, and for a program that holds
/// a megabyte that costs more than computing it. So the first `ordinary_room` bytes come from ordinary blocks, which
/// cost a small owner nothing more than its arrays would, and what lies beyond comes from blocks of 2 MB that the
/// kernel may fill with one huge page, at one fault; where it does not, they fault as ordinary pages do.
class Arena {
public:
    static constexpr std::size_t ordinary_room = std::size_t{256} << 10;

    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    /// Uninitialised room for `count` elements, aligned for any of them, valid as long as the arena.
    template <class T>
    std::span<T> take(std::size_t count) {
        return {reinterpret_cast<T*>(take_bytes(count * sizeof(T))), count};
    }

private:
    struct Block {
        std::byte* start;
        std::size_t size;
        std::size_t used;
        bool mapped;  ///< else allocated
    };

    std::byte* take_bytes(std::size_t size);
    Block new_block(std::size_t least);

    std::vector<Block> blocks_;
    std::size_t handed_out_ = 0;
};

}  // namespace enginecalc
