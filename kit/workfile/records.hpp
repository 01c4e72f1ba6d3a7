// The directories of a project and of the templates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "kit/workfile/identifier.hpp"
#include "platform/bytes.hpp"
#include "platform/file.hpp"
#include "platform/file_mapping.hpp"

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

/// The name of a record as one number, its six bytes the low ones: read at once with the two bytes behind it from the
/// eight that begin the record, since every program compares and checks thousands of names at its start.
inline std::uint64_t name_bits_at(const char* record) {
    static_assert(Identifier::length == 6);
    return value_at<std::uint64_t>(record) & 0xffff'ffff'ffff;
}

/// The same of a decoded record, which begins as a project's record does.
inline std::uint64_t name_bits(const identificator& record) {
    static_assert(offsetof(identificator, name) == 0 && offsetof(identificator, tip) == Identifier::length);
    return name_bits_at(reinterpret_cast<const char*>(&record));
}

/// Hands out room that is not cleared first: a directory's records are read straight into it, and every program
/// reads thousands of them at its start.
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

/// Where a record's fields lie in its bytes: the name and type first, then in a project's record a change mark, then
/// the count and both addresses.
constexpr std::size_t quantity_at(RecordLayout layout) {
    return Identifier::length + (layout == RecordLayout::project ? 2 : 1);
}
constexpr std::size_t adress0_at(RecordLayout layout) {
    return quantity_at(layout) + sizeof(std::int16_t);
}

void append_record(std::string& bytes, const identificator& record, RecordLayout layout);

/// A directory file in memory. Of several records of one name the first counts; a torn last record is ignored.
/// The records are held as the file has them and decoded one by one where they are asked for, since every program
/// reads thousands of them at its start and looks at few. A directory read from its file is read where the system
/// holds the file's pages, until a record is added.
class Directory {
public:
    Directory(std::string_view bytes, RecordLayout layout);
    /// The same from a file of `size` bytes, mapped, or read into room that is not cleared first. Nothing if it cannot
    /// be read.
    static std::optional<Directory> read(const File& file, std::uint64_t size, RecordLayout layout);

    std::optional<identificator> find(Identifier id) const;
    void add(const identificator& record);
    /// Copies mapped records into room of the directory's own, so that what the file comes to hold no longer reaches
    /// them; `torn` then tells whether they were whole.
    void own_records();

    std::size_t size() const { return bytes().size() / record_size(); }
    bool empty() const { return bytes().empty(); }
    identificator record(std::size_t position) const;
    /// Each decoded as it is reached.
    auto records() const {
        return std::views::iota(std::size_t{0}, size()) |
               std::views::transform([this](std::size_t position) { return record(position); });
    }

    RecordLayout layout() const { return layout_; }
    /// The records' bytes as the file has them, end to end.
    std::string_view bytes() const {
        return mapping_ ? mapping_->bytes() : std::string_view{bytes_.data(), bytes_.size()};
    }
    /// Whether the file was cut short beneath its mapping, since when the records read as zeros: nothing found in them
    /// from then on is the file's.
    bool torn() const { return torn_ || (mapping_ && mapping_->torn()); }

private:
    explicit Directory(RecordLayout layout) : layout_(layout) {}

    std::size_t record_size() const { return static_cast<std::size_t>(layout_); }
    /// Indexes the records, in an index sized for this many.
    void index(std::size_t record_count);
    /// Sizes the index for this many records; the caller fills it.
    void size_index(std::size_t record_count);

    RecordLayout layout_;
    std::optional<FileMapping> mapping_;  ///< of the whole records, while they are the file's
    bool torn_ = false;                   ///< the mapping was, before they were copied
    std::vector<char, UnclearedRoom<char>> bytes_;
    /// A hash table with open addressing, at most half full, so that a search rarely looks past its first slot:
    /// 1 + the record's position, 0 in a free slot. Of 16 bits while the records are that few, which halves it.
    /// Every program builds one at its start, which `std::unordered_map` would make take longer than its work.
    std::vector<std::uint16_t> short_index_;
    std::vector<std::uint32_t> long_index_;  ///< used instead where there are more slots
    bool long_entries_ = false;
    int index_bits_ = 0;  ///< the index has 2 to this power slots
};

}  // namespace enginecalc
