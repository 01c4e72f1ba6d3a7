/*
 * Keeps a directory's records as raw bytes and finds them by name through a hash index of
 * positions. Construction, from bytes or from a file, cuts the bytes to whole records and indexes
 * them; `find` goes from name to slot to record and decodes that one record. `add` first copies
 * mapped records into own memory, then enlarges the index if needed, enters the new position and
 * appends the bytes last. The index holds positions, not pointers, so it outlives a move of the
 * bytes.
 */
#include "kit/workfile/records.hpp"

#include <bit>

#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

/// The slot that holds the name, or the free one where it would go.
template <class Entry>
std::size_t slot_in(std::span<const Entry> index, int bits, const char* bytes, std::size_t record_size,
                    std::uint64_t name) {
    // The number of slots is a power of two, so the mask wraps the search from the last slot to
    // the first.
    const std::size_t mask = index.size() - 1;
    // Takes the top `bits` bits of the product. `bits` must be at least 1, as a shift by 64 is
    // undefined; `size_index` sees to that.
    std::size_t slot = Identifier::Hash::of(name) >> (64 - bits);
    while (index[slot] != 0 && name_bits_at(bytes + (index[slot] - 1) * record_size) != name) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

/// Backwards, so that the first record of a name is the one that stays.
template <class Entry>
void fill_index(std::vector<Entry>& index, int bits, std::string_view bytes, std::size_t record_size) {
    index.assign(std::size_t{1} << bits, 0);
    const std::span<Entry> slots = index;
    // A name met again finds its own slot and overwrites it: if entries 5 and 2 share a name, 5
    // goes in first and 2 replaces it.
    for (std::size_t entry = bytes.size() / record_size; entry > 0; --entry) {
        const std::uint64_t name = name_bits_at(bytes.data() + (entry - 1) * record_size);
        slots[slot_in<Entry>(slots, bits, bytes.data(), record_size, name)] = static_cast<Entry>(entry);
    }
}

}  // namespace

// Written field by field, so no padding of the struct gets in. The order must agree with
// `quantity_at` and `adress0_at`, and the sum with the layout's value: 6+1+1+2+4+4 is 18 for a
// project, one less for templates.
void append_record(std::string& bytes, const identificator& record, RecordLayout layout) {
    bytes += record.name.view();
    bytes += record.tip;
    if (layout == RecordLayout::project) bytes += record.izmen;
    append_bytes(bytes, record.quantity);
    append_bytes(bytes, record.adress0);
    append_bytes(bytes, record.adress1);
}

Directory::Directory(std::string_view bytes, RecordLayout layout) : layout_(layout) {
    // The division drops a torn tail: 40 bytes of project records keep 36, two records.
    bytes_.assign(bytes.begin(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / record_size() * record_size()));
    index(size());
}

std::optional<Directory> Directory::read(const File& file, std::uint64_t size, RecordLayout layout) {
    Directory directory(layout);
    const std::size_t whole_records = size / directory.record_size() * directory.record_size();
    directory.mapping_ = FileMapping::map(file, whole_records);
    if (directory.mapping_) {
        directory.index(directory.size());
        return directory;
    }
    directory.bytes_.resize(whole_records);
    const auto read = file.read_at_most(0, {directory.bytes_.data(), directory.bytes_.size()});
    if (!read) return std::nullopt;
    // The file may give less than was asked for, so the cut to whole records is made again.
    directory.bytes_.resize(*read / directory.record_size() * directory.record_size());
    directory.index(directory.size());
    return directory;
}

// `position` must be below `size()`; it is not checked here.
identificator Directory::record(std::size_t position) const {
    const char* bytes = this->bytes().data() + position * record_size();
    return {.name = Identifier(std::string_view(bytes, Identifier::length)),
            .tip = bytes[Identifier::length],
            .izmen = layout_ == RecordLayout::project ? bytes[Identifier::length + 1] : '\0',
            .quantity = value_at<std::int16_t>(bytes + quantity_at(layout_)),
            .adress0 = value_at<std::uint32_t>(bytes + adress0_at(layout_)),
            .adress1 = value_at<std::uint32_t>(bytes + adress0_at(layout_) + sizeof(std::uint32_t))};
}

void Directory::index(std::size_t record_count) {
    size_index(record_count);
    if (long_entries_) {
        fill_index(long_index_, index_bits_, bytes(), record_size());
    } else {
        fill_index(short_index_, index_bits_, bytes(), record_size());
    }
}

std::optional<identificator> Directory::find(Identifier id) const {
    // The name is wrapped in a record so that it is turned into a number just as the stored names
    // are.
    const std::uint64_t name = name_bits({.name = id});
    const std::uint32_t entry =
        long_entries_
            ? long_index_[slot_in<std::uint32_t>(long_index_, index_bits_, bytes().data(), record_size(), name)]
            : short_index_[slot_in<std::uint16_t>(short_index_, index_bits_, bytes().data(), record_size(), name)];
    if (entry == 0) return std::nullopt;
    return record(entry - 1);
}

void Directory::own_records() {
    if (!mapping_) return;
    const std::string_view mapped = mapping_->bytes();
    bytes_.assign(mapped.begin(), mapped.end());
    // Asked after the copy, so that a cut during the copying is noticed, and before the mapping is
    // let go.
    torn_ = mapping_->torn();
    mapping_.reset();
}

// An empty directory has 2 slots; the first addition finds 2 * 1 >= 2 and rebuilds the index for 2
// records, with 8 slots. The spare room keeps rebuilding rare.
void Directory::add(const identificator& record) {
    own_records();
    // A free slot must stay, or a search for a missing name would never end.
    if (2 * (size() + 1) >= std::size_t{1} << index_bits_) index(2 * (size() + 1));
    const std::uint64_t name = name_bits(record);
    const std::size_t entry = size() + 1;
    if (long_entries_) {
        std::uint32_t& slot =
            long_index_[slot_in<std::uint32_t>(long_index_, index_bits_, bytes_.data(), record_size(), name)];
        // A taken slot means that the name is already there: the new record is still appended, but
        // `find` goes on giving the first.
        if (slot == 0) slot = static_cast<std::uint32_t>(entry);
    } else {
        std::uint16_t& slot =
            short_index_[slot_in<std::uint16_t>(short_index_, index_bits_, bytes_.data(), record_size(), name)];
        if (slot == 0) slot = static_cast<std::uint16_t>(entry);
    }
    std::string encoded;
    append_record(encoded, record, layout_);
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void Directory::size_index(std::size_t record_count) {
    // More than twice as many slots as records; an entry, below half their number, fits 16 bits up to 2^17 slots.
    constexpr int short_entries_up_to = 17;
    // 100 records give the bit width of 200, which is 8, so 256 slots. With 65535 records there
    // are 2^17 slots and the last entry just fits 16 bits; one record more gives 2^18 and the wide
    // index.
    index_bits_ = std::max(1, static_cast<int>(std::bit_width(2 * record_count)));
    long_entries_ = index_bits_ > short_entries_up_to;
    if (long_entries_) {
        short_index_ = {};
    } else {
        long_index_ = {};
    }
}

}  // namespace enginecalc
