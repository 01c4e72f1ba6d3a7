#include "kit/workfile/records.hpp"

#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

template <class T>
T field_at(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// The record that starts at `bytes`, of which the caller has checked that the layout's size follows. Every program
/// reads thousands at its start, so each field is copied from where it lies.
identificator record_at(const char* bytes, RecordLayout layout) {
    const char* after_type = bytes + Identifier::length + 1 + (layout == RecordLayout::project ? 1 : 0);
    return {.name = Identifier(std::string_view(bytes, Identifier::length)),
            .tip = bytes[Identifier::length],
            .izmen = layout == RecordLayout::project ? bytes[Identifier::length + 1] : '\0',
            .quantity = field_at<std::int16_t>(after_type),
            .adress0 = field_at<std::uint32_t>(after_type + 2),
            .adress1 = field_at<std::uint32_t>(after_type + 6)};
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
    const auto size = static_cast<std::size_t>(layout);
    const std::size_t count = bytes.size() / size;
    records_.reserve(count);
    rebuild_index(count);
    for (std::size_t at = 0; records_.size() < count; at += size) add(record_at(bytes.data() + at, layout));
}

const identificator* Directory::find(Identifier id) const {
    const std::uint32_t entry = index_[slot_of(id)];
    return entry == 0 ? nullptr : &records_[entry - 1];
}

void Directory::add(const identificator& record) {
    if (2 * records_.size() >= index_.size()) rebuild_index(2 * records_.size());
    records_.push_back(record);
    if (std::uint32_t& entry = index_[slot_of(record.name)]; entry == 0) entry = records_.size();
}

std::size_t Directory::slot_of(Identifier id) const {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = Identifier::Hash{}(id)&mask;
    while (index_[slot] != 0 && records_[index_[slot] - 1].name != id) slot = (slot + 1) & mask;
    return slot;
}

void Directory::rebuild_index(std::size_t record_count) {
    index_.assign(std::bit_ceil(2 * record_count + 2), 0);
    // Backwards, so that the first record of a name is the one that stays.
    for (std::size_t entry = records_.size(); entry > 0; --entry) index_[slot_of(records_[entry - 1].name)] = entry;
}

}  // namespace enginecalc
