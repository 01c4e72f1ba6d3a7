#include "kit/workfile/damage.hpp"

#include <cstring>

#include "kit/workfile/failures.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t description_lines = 4;

/// Every byte from ' ' to '~'. The six are tested at once, since every program checks thousands of names.
bool is_identifier_name(std::string_view name) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t bytes = 0x2020202020202020;
    std::memcpy(&bytes, name.data(), std::min(name.size(), sizeof bytes));
    const std::uint64_t below_blank = (bytes - ' ' * ones) & ~bytes;
    const std::uint64_t above_tilde = (bytes + (127 - '~') * ones) | bytes;
    return ((below_blank | above_tilde) & 0x80 * ones) == 0;
}

bool has_known_type(char tip) {
    return tip == 'f' || tip == 'd' || tip == 'i' || tip == 'k';
}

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
    for (std::size_t position = 0; const identificator& record : directory.records()) {
        const std::string_view name = record.name.view();
        if (!is_identifier_name(name)) throw damaged(position, "недопустимое имя идентификатора");
        // Named only in a message: converting every name would take longer than the whole check.
        if (!has_known_type(record.tip)) throw damaged(position, record.name.utf8() + ": неизвестный тип значений");
        const std::uint64_t extent = element_size(record.tip, variant) * static_cast<std::uint64_t>(record.quantity);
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
