#include "platform/arena.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace enginecalc {
namespace {

/// Ordinary blocks grow with what has been handed out, so that a small owner takes little more than it uses.
constexpr std::size_t smallest_block = std::size_t{4} << 10;
constexpr std::size_t largest_block = std::size_t{64} << 10;
constexpr std::size_t huge_page = std::size_t{2} << 20;
constexpr std::size_t alignment = alignof(std::max_align_t);

constexpr std::size_t rounded_up(std::size_t size, std::size_t unit) {
    return (size + unit - 1) / unit * unit;
}

/// `size` bytes, a multiple of a huge page, at an address that huge pages can fill; pages of it that are never touched
/// cost nothing.
std::byte* map_huge_pages(std::size_t size) {
    // Mapped with a huge page to spare, so that an aligned stretch lies inside, and the rest given back.
    void* mapped = mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto first = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = rounded_up(first, huge_page);
    if (aligned != first) munmap(mapped, aligned - first);
    if (const std::uintptr_t end = aligned + size; end != first + size + huge_page) {
        munmap(reinterpret_cast<void*>(end), first + size + huge_page - end);
    }
    auto* start = reinterpret_cast<std::byte*>(aligned);
    // A kernel that does not offer huge pages here leaves ordinary ones.
    madvise(start, size, MADV_HUGEPAGE);
    return start;
}

}  // namespace

Arena::~Arena() {
    for (const Block& block : blocks_) {
        if (block.mapped) {
            munmap(block.start, block.size);
        } else {
            ::operator delete (block.start, std::align_val_t{alignment});
        }
    }
}

std::byte* Arena::take_bytes(std::size_t size) {
    size = rounded_up(size, alignment);
    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < size) blocks_.push_back(new_block(size));
    Block& block = blocks_.back();
    std::byte* const room = block.start + block.used;
    block.used += size;
    handed_out_ += size;
    return room;
}

Arena::Block Arena::new_block(std::size_t least) {
    if (handed_out_ + least <= ordinary_room) {
        const std::size_t size = std::max(std::clamp(handed_out_, smallest_block, largest_block), least);
        return {static_cast<std::byte*>(::operator new (size, std::align_val_t{alignment})), size, 0, false};
    }
    const std::size_t size = rounded_up(least, huge_page);
    return {map_huge_pages(size), size, 0, true};
}

}  // namespace enginecalc
