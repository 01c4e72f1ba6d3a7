// A project's value file, read through a cache.
#pragma once

#include <map>
#include <memory>

#include "platform/file.hpp"

namespace enginecalc {

/// A program reads hundreds of values scattered over the value file, a few bytes each. What it reads is read in whole
/// blocks and kept, so that most reads cost no system call; a read of a block or more goes to the file. Writes go to
/// the file at once and into what is kept of it, so that a read always sees the file as this object has left it.
class ValueFile {
public:
    static constexpr std::size_t block_size = 1024;

    explicit ValueFile(File file) : file_(std::move(file)) {}

    std::uint64_t size() const { return file_.size(); }

    [[nodiscard]] bool read_at(std::uint64_t offset, std::span<char> bytes) const;
    [[nodiscard]] bool write_at(std::uint64_t offset, std::string_view bytes);
    /// The pieces end to end.
    [[nodiscard]] bool write_at(std::uint64_t offset, std::span<const std::string_view> pieces);
    /// Cuts the file off at `size` bytes.
    [[nodiscard]] bool truncate(std::uint64_t size);

private:
    /// Bytes of the file as they were read or written here.
    struct Extent {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };
    using Extents = std::map<std::uint64_t, Extent>;  ///< by offset; none overlap

    /// The kept extent that holds the byte at `offset`, read first if there is none; the end if the file ends before.
    Extents::const_iterator extent_at(std::uint64_t offset, std::uint64_t wanted_end) const;
    void keep_written(std::uint64_t offset, std::string_view bytes);

    File file_;
    mutable Extents extents_;
};

}  // namespace enginecalc
