// The directories of a project and of the templates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "kit/workfile/identifier.hpp"
#include "platform/file.hpp"

namespace enginecalc {

/// Where an identifier's values lie.
struct identificator {
    Identifier name;
    char tip = 'f';             ///< 'f' float, 'd' double, 'i' or 'k' 16-bit integer; anything else has no values
    char izmen = 0;             ///< carried, never interpreted; templates lack it
    std::int16_t quantity = 1;  ///< number of elements
    std::uint32_t adress0 = 0;  ///< offset of the first element in the value file
    std::uint32_t adress1 = 0;  ///< carried, never interpreted
};

/// The name as one number, its six bytes the low ones: read at once with the two bytes behind it, since every program
/// compares and checks thousands of names at its start.
inline std::uint64_t name_bits(const identificator& record) {
    static_assert(offsetof(identificator, name) == 0 && offsetof(identificator, tip) == Identifier::length);
    std::uint64_t bits;
    std::memcpy(&bits, &record, sizeof bits);
    return bits & 0xffff'ffff'ffff;
}

/// Hands out room for records that is not cleared first: a directory's records are read straight into it, and every
/// program reads thousands of them at its start. (Records are aggregates, so the room holds them as it is handed out.)
template <class T>
struct UnclearedRoom : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedRoom<U>;
    };
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// The value is the size of a record in bytes.
enum class RecordLayout : std::size_t { templates = 17, project = 18 };

void append_record(std::string& bytes, const identificator& record, RecordLayout layout);

/// A directory file in memory. Of several records of one name the first counts; a torn last record is ignored.
class Directory {
public:
    Directory(std::string_view bytes, RecordLayout layout);
    /// The same from a file of `size` bytes. Its records are read into the room that they take once decoded, which
    /// costs every program less fresh memory than a copy of the file's bytes would. Nothing if it cannot be read.
    static std::optional<Directory> read(const File& file, std::uint64_t size, RecordLayout layout);

    /// Null if absent. Valid until the next `add`.
    const identificator* find(Identifier id) const;
    void add(const identificator& record);

    std::span<const identificator> records() const { return records_; }

private:
    explicit Directory(RecordLayout layout) : layout_(layout) {}

    /// Decodes and indexes the first `count` records, whose bytes fill the front of `records_`.
    void decode_in_place(std::size_t count);
    /// Sizes the index for this many records; the caller fills it.
    void size_index(std::size_t record_count);

    RecordLayout layout_;
    std::vector<identificator, UnclearedRoom<identificator>> records_;
    /// A hash table with open addressing, at most half full, so that a search rarely looks past its first slot:
    /// 1 + the record's position, 0 in a free slot. Of 16 bits while the records are that few, which halves it.
    /// Every program builds one at its start, which `std::unordered_map` would make take longer than its work.
    std::vector<std::uint16_t> short_index_;
    std::vector<std::uint32_t> long_index_;  ///< used instead where there are more slots
    bool long_entries_ = false;
    int index_bits_ = 0;  ///< the index has 2 to this power slots
};

}  // namespace enginecalc
