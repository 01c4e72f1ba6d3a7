#include "kit/workfile/records.hpp"

#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

identificator take_record(ByteReader& reader, RecordLayout layout) {
    return {.name = Identifier(reader.take_bytes(Identifier::length)),
            .tip = reader.take<char>(),
            .izmen = layout == RecordLayout::project ? reader.take<char>() : '\0',
            .quantity = reader.take<std::int16_t>(),
            .adress0 = reader.take<std::uint32_t>(),
            .adress1 = reader.take<std::uint32_t>()};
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
    const std::size_t count = bytes.size() / static_cast<std::size_t>(layout);
    records_.reserve(count);
    rebuild_index(count);
    for (ByteReader reader(bytes); records_.size() < count;) add(take_record(reader, layout));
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
