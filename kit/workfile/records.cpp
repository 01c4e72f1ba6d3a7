#include "kit/workfile/records.hpp"

#include <array>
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

/// Every program reads thousands of records at its start, so each field is copied from where it lies.
template <RecordLayout layout>
void append_records(std::string_view bytes, std::vector<identificator>& records) {
    constexpr auto size = static_cast<std::size_t>(layout);
    // The fields in their order: name, type, in a project's record a change mark, count, two addresses.
    constexpr std::size_t type_at = Identifier::length;
    constexpr std::size_t quantity_at = type_at + (layout == RecordLayout::project ? 2 : 1);
    constexpr std::size_t first_address_at = quantity_at + sizeof(std::int16_t);
    constexpr std::size_t second_address_at = first_address_at + sizeof(std::uint32_t);
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
        const char* record = bytes.data() + at;
        records.push_back({.name = Identifier(std::string_view(record, Identifier::length)),
                           .tip = record[type_at],
                           .izmen = layout == RecordLayout::project ? record[type_at + 1] : '\0',
                           .quantity = field_at<std::int16_t>(record + quantity_at),
                           .adress0 = field_at<std::uint32_t>(record + first_address_at),
                           .adress1 = field_at<std::uint32_t>(record + second_address_at)});
    }
}

void append_records(std::string_view bytes, RecordLayout layout, std::vector<identificator>& records) {
    if (layout == RecordLayout::project) {
        append_records<RecordLayout::project>(bytes, records);
    } else {
        append_records<RecordLayout::templates>(bytes, records);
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

Directory::Directory(std::string_view bytes, RecordLayout layout) {
    records_.reserve(bytes.size() / static_cast<std::size_t>(layout));
    append_records(bytes, layout, records_);
    rebuild_index(records_.size());
}

std::optional<Directory> Directory::read(const File& file, RecordLayout layout) {
    constexpr std::size_t records_at_once = 512;
    const auto size = static_cast<std::size_t>(layout);
    std::array<char, records_at_once* static_cast<std::size_t>(RecordLayout::project)> stretch;
    Directory directory({}, layout);
    directory.records_.reserve(file.size() / size);
    for (std::uint64_t offset = 0;;) {
        const auto read = file.read_at_most(offset, {stretch.data(), records_at_once * size});
        if (!read) return std::nullopt;
        append_records({stretch.data(), *read}, layout, directory.records_);
        if (*read < records_at_once * size) break;
        offset += *read;
    }
    directory.rebuild_index(directory.records_.size());
    return directory;
}

const identificator* Directory::find(Identifier id) const {
    const std::uint32_t entry = index_[slot_of(id)];
    return entry == 0 ? nullptr : &records_[entry - 1];
}

void Directory::add(const identificator& record) {
    // A free slot must stay, or a search for a missing name would never end.
    if (4 * (records_.size() + 1) > 3 * index_.size()) rebuild_index(2 * records_.size() + 1);
    records_.push_back(record);
    if (std::uint32_t& entry = index_[slot_of(record.name)]; entry == 0) entry = records_.size();
}

std::size_t Directory::slot_of(const Identifier& id) const {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = Identifier::Hash{}(id) >> (64 - index_bits_);
    while (index_[slot] != 0 && records_[index_[slot] - 1].name != id) slot = (slot + 1) & mask;
    return slot;
}

void Directory::rebuild_index(std::size_t record_count) {
    index_bits_ = std::bit_width(record_count + record_count / 3 + 1);
    index_.assign(std::size_t{1} << index_bits_, 0);
    // Backwards, so that the first record of a name is the one that stays.
    for (std::size_t entry = records_.size(); entry > 0; --entry) index_[slot_of(records_[entry - 1].name)] = entry;
}

}  // namespace enginecalc
