// A file's bytes read where the system holds them.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/file.hpp"

namespace enginecalc {

/// The first bytes of an open file, mapped into memory to be read only: the pages that the system already holds for the
/// file are used where they lie, where reading would copy them into memory of the program's own, every page of which
/// costs as much to take as thousands of instructions.
///
/// Another program may cut the file shorter while it is mapped, which would end this one with a bus error at the next
/// look at what lay behind the new end. Instead every mapped page then reads as zeros from that moment on, and `torn`
/// says so: what was read from the mapping before it is to be taken as unread.
class FileMapping {
public:
    /// Nothing if the file cannot be mapped, and for no bytes.
    static std::optional<FileMapping> map(const File& file, std::size_t size);

    FileMapping(FileMapping&& other) noexcept
        : slot_(std::exchange(other.slot_, -1)),
          torn_(std::exchange(other.torn_, nullptr)),
          bytes_(std::exchange(other.bytes_, {})) {}
    FileMapping& operator=(FileMapping&& other) noexcept;
    ~FileMapping();

    std::string_view bytes() const { return bytes_; }
    /// Asked at every look into a directory, so without a call. What was read from the mapping before the question
    /// stays before it: the handler that answers it runs within those reads.
    bool torn() const {
        std::atomic_signal_fence(std::memory_order_acquire);
        return torn_ != nullptr && torn_->load(std::memory_order_relaxed);
    }

private:
    FileMapping(int slot, const std::atomic<bool>* torn, std::string_view bytes)
        : slot_(slot), torn_(torn), bytes_(bytes) {}

    int slot_;                       ///< where the fault handler finds the mapping
    const std::atomic<bool>* torn_;  ///< which the handler sets
    std::string_view bytes_;
};

}  // namespace enginecalc
