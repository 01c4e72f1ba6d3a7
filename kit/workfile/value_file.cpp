/*
 * Serves small reads from extents of the file held in memory and sends writes straight through. A
 * read walks from extent to extent, and extent_at loads whole blocks where it meets a gap. Both
 * writes go to the file first and then patch only bytes already held, so a failed write leaves the
 * extents alone.
 */
#include "kit/workfile/value_file.hpp"

#include <cstring>

namespace enginecalc {

bool ValueFile::read_at(std::uint64_t offset, std::span<char> bytes) const {
    // A curve is read where it is wanted: keeping it too would cost more in fresh memory than a system call.
    if (bytes.size() >= block_size) return file_.read_at(offset, bytes);
    const std::uint64_t end = offset + bytes.size();
    for (std::uint64_t at = offset; at < end;) {
        const auto extent = extent_at(at, end);
        if (extent == extents_.end()) return false;
        const auto& [start, kept] = *extent;
        // With bytes 0 to 1023 kept, a read of 10 bytes at 1020 takes 4 here and 6 from the next
        // extent.
        const std::size_t count = std::min(end, start + kept.size) - at;
        std::memcpy(bytes.data() + (at - offset), kept.bytes.get() + (at - start), count);
        at += count;
    }
    return true;
}

bool ValueFile::write_at(std::uint64_t offset, std::string_view bytes) {
    if (!file_.write_at(offset, bytes)) return false;
    keep_written(offset, bytes);
    return true;
}

bool ValueFile::write_at(std::uint64_t offset, std::span<const std::string_view> pieces) {
    if (!file_.write_at(offset, pieces)) return false;
    for (std::string_view piece : pieces) {
        keep_written(offset, piece);
        offset += piece.size();
    }
    return true;
}

bool ValueFile::truncate(std::uint64_t size) {
    extents_.clear();  // what was kept of the bytes beyond is gone with them
    return file_.truncate(size);
}

ValueFile::Extents::const_iterator ValueFile::extent_at(std::uint64_t offset, std::uint64_t wanted_end) const {
    auto next = extents_.upper_bound(offset);
    std::uint64_t start = offset - offset % block_size;
    if (next != extents_.begin()) {
        const auto& [before_start, before] = *std::prev(next);
        if (offset < before_start + before.size) return std::prev(next);
        // An extent cut short by the file's end can stop inside a block. If it holds 0 to 999 and
        // the file has since grown, a read at 1010 loads from 1000, not 0, so extents stay
        // disjoint.
        start = std::max(start, before_start + before.size);
    }
    // Whole blocks up to the wanted end, short of the next extent.
    std::uint64_t end = wanted_end + (block_size - wanted_end % block_size) % block_size;
    if (next != extents_.end()) end = std::min(end, next->first);

    Extent extent{std::make_unique_for_overwrite<char[]>(end - start)};
    const auto read = file_.read_at_most(start, {extent.bytes.get(), end - start});
    // Nothing is kept when the read fails or stops short of the wanted byte, so a later call asks
    // the file again.
    if (!read || start + *read <= offset) return extents_.end();
    extent.size = *read;
    return extents_.emplace_hint(next, start, std::move(extent));
}

void ValueFile::keep_written(std::uint64_t offset, std::string_view bytes) {
    const std::uint64_t end = offset + bytes.size();
    auto kept = extents_.upper_bound(offset);
    // The extent that begins at or before the write may reach into it.
    if (kept != extents_.begin()) --kept;
    for (; kept != extents_.end() && kept->first < end; ++kept) {
        auto& [start, extent] = *kept;
        const std::uint64_t from = std::max(start, offset);
        const std::uint64_t to = std::min(start + extent.size, end);
        if (from < to) std::memcpy(extent.bytes.get() + (from - start), bytes.data() + (from - offset), to - from);
    }
}

}  // namespace enginecalc
