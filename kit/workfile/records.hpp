// The directories of a project and of the templates.
#pragma once

#include <cstdint>
#include <span>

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

/// The value is the size of a record in bytes.
enum class RecordLayout : std::size_t { templates = 17, project = 18 };

void append_record(std::string& bytes, const identificator& record, RecordLayout layout);

/// A directory file in memory. Of several records of one name the first counts; a torn last record is ignored.
class Directory {
public:
    Directory(std::string_view bytes, RecordLayout layout);
    /// The same from a file, read a stretch of records at a time: its bytes would take as much fresh memory as the
    /// records, which costs every program more than reading them. Nothing if it cannot be read.
    static std::optional<Directory> read(const File& file, RecordLayout layout);

    /// Null if absent. Valid until the next `add`.
    const identificator* find(Identifier id) const;
    void add(const identificator& record);

    std::span<const identificator> records() const { return records_; }

private:
    std::size_t slot_of(const Identifier& id) const;
    void rebuild_index(std::size_t record_count);

    std::vector<identificator> records_;
    /// A hash table with open addressing, at most three quarters full, which keeps it small enough for the processor's
    /// nearest cache: 1 + the record's position, 0 in a free slot.
    /// Every program builds one at its start, which `std::unordered_map` would make take longer than its work.
    std::vector<std::uint32_t> index_;
    int index_bits_ = 0;  ///< the index has 2 to this power slots
};

}  // namespace enginecalc
