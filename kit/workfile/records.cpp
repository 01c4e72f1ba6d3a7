#include "kit/workfile/records.hpp"

#include <bit>
#include <cstring>

#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

template <class T>
T field_at(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Every program reads thousands of records at its start, so the fields are moved into their places in three moves:
/// the name and type lie as in a project's record (where a change mark follows, which templates lack), then the count,
/// then both addresses. Each move reads before it writes, so that the bytes may lie where the record goes.
template <RecordLayout layout>
void decode(const char* bytes, identificator& record) {
    static_assert(offsetof(identificator, izmen) == 7 && offsetof(identificator, quantity) == 8 &&
                  offsetof(identificator, adress1) == offsetof(identificator, adress0) + sizeof(std::uint32_t));
    constexpr std::size_t quantity_at = offsetof(identificator, izmen) + (layout == RecordLayout::project ? 1 : 0);
    constexpr std::size_t addresses_at = quantity_at + sizeof(std::int16_t);
    auto head = field_at<std::uint64_t>(bytes);
    if (layout == RecordLayout::templates) head &= 0x00ff'ffff'ffff'ffff;  // no change mark
    const auto quantity = field_at<std::int16_t>(bytes + quantity_at);
    const auto addresses = field_at<std::uint64_t>(bytes + addresses_at);
    char* fields = reinterpret_cast<char*>(&record);
    std::memcpy(fields, &head, sizeof head);
    std::memcpy(fields + offsetof(identificator, quantity), &quantity, sizeof quantity);
    std::memcpy(fields + offsetof(identificator, adress0), &addresses, sizeof addresses);
}

/// The slot that holds the name, or the free one where it would go.
template <class Entry>
std::size_t slot_in(std::span<const Entry> index, int bits, const identificator* records, std::uint64_t name) {
    const std::size_t mask = index.size() - 1;
    std::size_t slot = Identifier::Hash::of(name) >> (64 - bits);
    while (index[slot] != 0 && name_bits(records[index[slot] - 1]) != name) slot = (slot + 1) & mask;
    return slot;
}

/// Backwards, so that the first record of a name is the one that stays.
template <class Entry>
void fill_index(std::vector<Entry>& index, int bits, std::span<const identificator> records) {
    index.assign(std::size_t{1} << bits, 0);
    for (std::size_t entry = records.size(); entry > 0; --entry) {
        index[slot_in<Entry>(index, bits, records.data(), name_bits(records[entry - 1]))] = static_cast<Entry>(entry);
    }
}

/// Decodes the records whose bytes fill the front of their room, and indexes them, in one pass from the last one on:
/// a decoded record is larger than its bytes, so none is written over before it is read.
template <RecordLayout layout, class Entry>
void decode_and_index(std::span<identificator> records, std::vector<Entry>& index, int bits) {
    constexpr auto size = static_cast<std::size_t>(layout);
    static_assert(size <= sizeof(identificator));
    const char* bytes = reinterpret_cast<const char*>(records.data());
    index.assign(std::size_t{1} << bits, 0);
    const std::span<Entry> slots = index;
    for (std::size_t entry = records.size(); entry > 0; --entry) {
        identificator& record = records[entry - 1];
        decode<layout>(bytes + (entry - 1) * size, record);
        slots[slot_in<Entry>(slots, bits, records.data(), name_bits(record))] = static_cast<Entry>(entry);
    }
}

template <class Entry>
void decode_and_index(RecordLayout layout, std::span<identificator> records, std::vector<Entry>& index, int bits) {
    if (layout == RecordLayout::project) {
        decode_and_index<RecordLayout::project>(records, index, bits);
    } else {
        decode_and_index<RecordLayout::templates>(records, index, bits);
    }
}

}  // namespace

void append_record(std::string& bytes, const identificator& record, RecordLayout layout) {
    bytes += record.name.view();
    bytes += record.tip;
    if (layout == RecordLayout::project) bytes += record.izmen;
    append_bytes(bytes, record.quantity);
    append_bytes(bytes, record.adress0);
    append_bytes(bytes, record.adress1);
}

Directory::Directory(std::string_view bytes, RecordLayout layout) : layout_(layout) {
    const std::size_t count = bytes.size() / static_cast<std::size_t>(layout);
    records_.resize(count);
    if (count > 0) std::memcpy(records_.data(), bytes.data(), count * static_cast<std::size_t>(layout));
    decode_in_place(count);
}

std::optional<Directory> Directory::read(const File& file, std::uint64_t size, RecordLayout layout) {
    const auto record_size = static_cast<std::size_t>(layout);
    Directory directory(layout);
    directory.records_.resize(size / record_size);
    const auto read = file.read_at_most(
        0, {reinterpret_cast<char*>(directory.records_.data()), directory.records_.size() * record_size});
    if (!read) return std::nullopt;
    directory.decode_in_place(*read / record_size);
    return directory;
}

void Directory::decode_in_place(std::size_t count) {
    records_.erase(records_.begin() + count, records_.end());
    size_index(count);
    if (long_entries_) {
        decode_and_index(layout_, records_, long_index_, index_bits_);
    } else {
        decode_and_index(layout_, records_, short_index_, index_bits_);
    }
}

const identificator* Directory::find(Identifier id) const {
    const std::uint64_t name = name_bits({.name = id});
    const std::uint32_t entry =
        long_entries_ ? long_index_[slot_in<std::uint32_t>(long_index_, index_bits_, records_.data(), name)]
                      : short_index_[slot_in<std::uint16_t>(short_index_, index_bits_, records_.data(), name)];
    return entry == 0 ? nullptr : &records_[entry - 1];
}

void Directory::add(const identificator& record) {
    // A free slot must stay, or a search for a missing name would never end.
    if (2 * (records_.size() + 1) >= std::size_t{1} << index_bits_) {
        size_index(2 * (records_.size() + 1));
        if (long_entries_) {
            fill_index(long_index_, index_bits_, records_);
        } else {
            fill_index(short_index_, index_bits_, records_);
        }
    }
    records_.push_back(record);
    const std::uint64_t name = name_bits(record);
    if (long_entries_) {
        std::uint32_t& slot = long_index_[slot_in<std::uint32_t>(long_index_, index_bits_, records_.data(), name)];
        if (slot == 0) slot = records_.size();
    } else {
        std::uint16_t& slot = short_index_[slot_in<std::uint16_t>(short_index_, index_bits_, records_.data(), name)];
        if (slot == 0) slot = static_cast<std::uint16_t>(records_.size());
    }
}

void Directory::size_index(std::size_t record_count) {
    // More than twice as many slots as records; an entry, below half their number, fits 16 bits up to 2^17 slots.
    constexpr int short_entries_up_to = 17;
    index_bits_ = std::max(1, static_cast<int>(std::bit_width(2 * record_count)));
    long_entries_ = index_bits_ > short_entries_up_to;
    if (long_entries_) {
        short_index_ = {};
    } else {
        long_index_ = {};
    }
}

}  // namespace enginecalc
