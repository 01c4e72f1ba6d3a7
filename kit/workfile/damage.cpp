#include "kit/workfile/damage.hpp"

#include <array>
#include <cstring>

#include "kit/workfile/failures.hpp"
#include "platform/bytes.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t description_lines = 4;

/// The bits that tell the six bytes of a name, each its high bit.
constexpr std::uint64_t name_high_bits = 0x8080'8080'8080;

/// Of eight bytes, the high bit of each that is not from ' ' to '~', and perhaps of bytes behind it; of a name's six
/// only those count. The bytes are tested at once, since every program checks thousands of names: a byte from 128 on
/// has that bit, one below ' ' gets it once ' ' is taken away, one above '~' once 1 is added, and a borrow or a carry
/// leaves a byte for the next only where the byte itself is at fault.
std::uint64_t unprintable_bits(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    return bytes | (bytes - ' ' * ones) | (bytes + (127 - '~') * ones);
}

bool is_identifier_name(std::uint64_t name_bits) {
    return (unprintable_bits(name_bits) & name_high_bits) == 0;
}

/// The bits of the faults that `check_directory` looks for, from the records' bytes without a branch for each: that
/// of a byte of a name, that of an unknown type's size, or the top bit of a count below one or of a difference of two
/// places that would be negative, moved to the lowest byte. (A place in a value file, and the end of a record's values,
/// lie far below 2^63.) Where each record's values lie behind those of the one before it, the last record's end is
/// the furthest, so that it alone is held to the value file's size. Returns where the last record's values end.
template <RecordLayout layout>
std::uint64_t gather_faults(std::string_view bytes, const std::array<std::uint8_t, 256>& sizes,
                            std::uint64_t values_size, std::uint64_t& faults) {
    constexpr auto record_size = static_cast<std::size_t>(layout);
    constexpr int top_to_lowest_byte = 56;  // a top bit to the high bit of the lowest byte, where a name's first lies
    std::uint64_t found = 0;
    std::uint64_t owned_end = 0;
    for (const char* record = bytes.data(); record != bytes.data() + bytes.size(); record += record_size) {
        const std::uint8_t size = sizes[static_cast<unsigned char>(record[Identifier::length])];
        const auto quantity =
            static_cast<std::uint64_t>(std::int64_t{value_at<std::int16_t>(record + quantity_at(layout))});
        const std::uint64_t adress0 = value_at<std::uint32_t>(record + adress0_at(layout));
        const std::uint64_t below_zero = (quantity - 1) | (adress0 - owned_end);
        found |= unprintable_bits(value_at<std::uint64_t>(record)) | size | below_zero >> top_to_lowest_byte;
        owned_end = adress0 + size * quantity;
    }
    faults = found | (values_size - owned_end) >> top_to_lowest_byte;
    return owned_end;
}

/// The size of an element of each type in a variant, and for an unknown type a size that no type has, looked up in
/// one step where every program checks thousands of records. Its high bit alone tells it from every size.
constexpr std::uint8_t unknown_type = 0x80;

constexpr std::array<std::uint8_t, 256> element_sizes(StoreVariant variant) {
    std::array<std::uint8_t, 256> sizes{};
    sizes.fill(unknown_type);
    for (const char tip : {'f', 'd', 'i', 'k'}) {
        sizes[static_cast<unsigned char>(tip)] = static_cast<std::uint8_t>(element_size(tip, variant));
    }
    return sizes;
}

constexpr std::array<std::array<std::uint8_t, 256>, 3> sizes_of_variants = {
    element_sizes(StoreVariant::a), element_sizes(StoreVariant::b), element_sizes(StoreVariant::c)};

/// The `Failure` for the first record that `check_directory` finds at fault.
[[noreturn]] void fail_on_first_fault(const Directory& directory, const std::array<std::uint8_t, 256>& sizes,
                                      std::string_view directory_name, std::uint64_t values_size) {
    const auto damaged = [&](std::size_t position, const std::string& fault) {
        return damaged_file(directory_name, "запись " + std::to_string(position + 1) + ": " + fault);
    };
    std::uint64_t owned_end = 0;
    for (std::size_t position = 0; const identificator& record : directory.records()) {
        if (!is_identifier_name(name_bits(record))) throw damaged(position, "недопустимое имя идентификатора");
        const std::uint8_t size = sizes[static_cast<unsigned char>(record.tip)];
        // Named only in a message: converting every name would take longer than the whole check.
        if (size == unknown_type) throw damaged(position, record.name.utf8() + ": неизвестный тип значений");
        const std::uint64_t extent = size * static_cast<std::uint64_t>(record.quantity);
        if (record.quantity < 1 || record.adress0 < owned_end || record.adress0 + extent > values_size) {
            throw damaged(position, record.name.utf8() + ": значения не помещаются в файл значений");
        }
        owned_end = record.adress0 + extent;
        ++position;
    }
    // The records read where the system holds the file changed between the two passes: another program, which did not
    // wait for the project's lock, writes the file.
    throw broken_configuration(directory_name);
}

}  // namespace

bool may_describe(std::uint64_t directory_size, std::uint64_t values_size) {
    constexpr std::uint64_t smallest_element = sizeof(std::int16_t);
    return directory_size / static_cast<std::size_t>(RecordLayout::project) <= values_size / smallest_element;
}

std::uint64_t check_directory(const Directory& directory, StoreVariant variant, std::string_view directory_name,
                              std::uint64_t description_size, std::uint64_t values_size) {
    const auto& sizes = sizes_of_variants[static_cast<std::size_t>(variant)];
    // Nearly every directory is sound; only a damaged one is gone through again for its first fault and what to say
    // of it.
    std::uint64_t faults = 0;
    const std::uint64_t owned_end =
        directory.layout() == RecordLayout::project
            ? gather_faults<RecordLayout::project>(directory.bytes(), sizes, values_size, faults)
            : gather_faults<RecordLayout::templates>(directory.bytes(), sizes, values_size, faults);
    if ((faults & name_high_bits) != 0) fail_on_first_fault(directory, sizes, directory_name, values_size);
    // Every creation leaves a record, so values without any are no addition cut short.
    if (directory.empty()) {
        if (values_size > description_size) {
            throw damaged_file(directory_name, "в файле значений больше данных, чем в нем записей");
        }
        return description_size;
    }
    // The last identifier owns the values that the widest variant gives it, where they are there.
    const identificator last = directory.record(directory.size() - 1);
    const std::uint64_t widest = element_size(last.tip, StoreVariant::a) * static_cast<std::uint64_t>(last.quantity);
    return std::max(owned_end, std::min(values_size, last.adress0 + widest));
}

std::size_t largest_addition(const Templates& templates) {
    std::size_t largest = 0;
    for (const identificator& record : templates.records()) {
        largest = std::max(largest, element_size(record.tip, StoreVariant::a) * std::max<int>(record.quantity, 0));
    }
    return largest;
}

bool is_interrupted_addition(std::string_view unowned, const Directory& directory, const Templates& templates) {
    // Only the widest variant copies the values of every type.
    const auto begins_the_defaults = [&](const identificator& record) {
        return !directory.find(record.name) && templates.defaults(record, StoreVariant::a).starts_with(unowned);
    };
    return unowned.size() <= largest_addition(templates) &&
           std::ranges::any_of(templates.records(), begins_the_defaults);
}

std::size_t description_size(std::string_view head) {
    std::size_t end = 0;
    for (std::size_t line = 0; line < description_lines && end < head.size(); ++line) {
        end = std::min(head.find('\0', end), head.size() - 1) + 1;
    }
    return end;
}

}  // namespace enginecalc
