#include "kit/workfile/damage.hpp"

#include <array>
#include <cstring>

#include "kit/workfile/failures.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t description_lines = 4;

/// Every byte from ' ' to '~'. The six are tested at once, since every program checks thousands of names.
bool is_identifier_name(std::uint64_t name_bits) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    const std::uint64_t bytes = name_bits | 0x2020'0000'0000'0000;  // two blanks behind the six
    const std::uint64_t below_blank = (bytes - ' ' * ones) & ~bytes;
    const std::uint64_t above_tilde = (bytes + (127 - '~') * ones) | bytes;
    return ((below_blank | above_tilde) & 0x80 * ones) == 0;
}

/// The size of an element of each type in a variant, and for an unknown type a size that no type has, looked up in
/// one step where every program checks thousands of records.
constexpr std::uint8_t unknown_type = 0xff;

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

}  // namespace

bool may_describe(std::uint64_t directory_size, std::uint64_t values_size) {
    constexpr std::uint64_t smallest_element = sizeof(std::int16_t);
    return directory_size / static_cast<std::size_t>(RecordLayout::project) <= values_size / smallest_element;
}

std::uint64_t check_directory(const Directory& directory, StoreVariant variant, std::string_view directory_name,
                              std::uint64_t description_size, std::uint64_t values_size) {
    const auto damaged = [&](std::size_t position, const std::string& fault) {
        const std::string record = "запись " + std::to_string(position + 1);
        return damaged_file(directory_name, position < directory.records().size() ? record + ": " + fault : fault);
    };
    std::uint64_t owned_end = directory.records().empty() ? description_size : 0;
    const auto& sizes = sizes_of_variants[static_cast<std::size_t>(variant)];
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
    // Every creation leaves a record, so values without any are no addition cut short.
    if (directory.records().empty()) {
        if (values_size > owned_end) throw damaged(0, "в файле значений больше данных, чем в нем записей");
        return owned_end;
    }
    // The last identifier owns the values that the widest variant gives it, where they are there.
    const identificator& last = directory.records().back();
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
        return directory.find(record.name) == nullptr &&
               templates.defaults(record, StoreVariant::a).starts_with(unowned);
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
