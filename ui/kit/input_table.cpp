/*
 * Translates input tables between C++ values and the shell's records in shared memory, where
 * 16-bit counts and far pointers lead to zero-terminated texts and to lists of pointers. Reading
 * starts from a record's address, takes the layout from its keyword and follows the pointers, with
 * each access checked against the memory's size. `InputTableWriter` works the other way round:
 * texts go in first, then the lists that point to them, and the record last.
 */
#include "ui/kit/input_table.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/bytes.hpp"
#include "platform/failure.hpp"

namespace enginecalc {
namespace {

// The record; the bytes between these fields belong to the shell.
constexpr std::size_t row_count_at = 14;
constexpr std::size_t table_title_at = 30;
constexpr std::size_t values_at = 38;
constexpr std::size_t entered_at = 42;
constexpr std::size_t marks_at = 46;
constexpr std::size_t row_names_at = 50;
constexpr std::size_t column_length_at = 54;
// The last field, a 16-bit count at 54, ends exactly here.
constexpr std::size_t record_size = 56;

/// In the order of `TableLayout`.
constexpr std::array<std::string_view, 6> keywords{"vvod ", "vv20 ", "v2000", "v1000", "v4000", "?????"};
// Stands in memory for a value without input. The writer stores it and the reader turns it back
// into no entry, so ten blanks typed by the user read as nothing typed.
constexpr std::string_view nothing_typed = "          ";
constexpr std::size_t longest_text = 254;

/// In memory a pointer is one 32-bit word: the segment above the offset.
using PointerWord = std::uint32_t;

// The word 0x12340056 becomes 1234:0056; the second cast keeps just the low 16 bits.
FarPointer unpacked(PointerWord word) {
    return {static_cast<std::uint16_t>(word >> 16), static_cast<std::uint16_t>(word)};
}

PointerWord packed(FarPointer pointer) {
    // Widened to 32 unsigned bits before the shift, since a 16-bit segment would otherwise be
    // shifted as a signed int and could overflow it.
    return PointerWord{pointer.segment} << 16 | pointer.offset;
}

[[noreturn]] void fail_at(FarPointer at, const std::string& fault) {
    throw Failure("Повреждена таблица исходных данных по адресу " + far_pointer_text(at) + ": " + fault,
                  Failure::default_exit_code, Then::wait_for_key);
}

/// The number that lies `skip` bytes behind `at`.
template <class T>
T number_at(std::span<const char> memory, FarPointer at, std::size_t skip) {
    // The skip is added to the linear address, not to the 16-bit offset, so a field may lie across
    // the end of a segment.
    const std::size_t address = at.address() + skip;
    // The last byte must be inside the memory too: a 4-byte word may start no later than 4 bytes
    // before the end.
    if (at.is_null() || address + sizeof(T) > memory.size()) fail_at(at, "адрес вне общей памяти");
    return ByteReader({&memory[address], sizeof(T)}).take<T>();
}

FarPointer pointer_at(std::span<const char> memory, FarPointer at, std::size_t skip) {
    return unpacked(number_at<PointerWord>(memory, at, skip));
}

/// Null for every element of a null list.
FarPointer list_element(std::span<const char> memory, FarPointer list, std::size_t index) {
    // The list itself is returned when null, without touching memory, so `texts_at` gives as many
    // empty texts as were asked for.
    return list.is_null() ? list : pointer_at(memory, list, index * sizeof(PointerWord));
}

int count_at(std::span<const char> memory, FarPointer record, std::size_t field) {
    const int count = number_at<std::int16_t>(memory, record, field);
    // Refused here because the count goes on to sizes, where a negative number would turn into a
    // huge one.
    if (count < 0) fail_at(record, "отрицательное число строк " + std::to_string(count));
    return count;
}

std::string text_at(std::span<const char> memory, FarPointer at) {
    std::string text;
    if (at.is_null()) return text;
    // Each byte is read through `number_at`, so a text that runs off the end of the memory is
    // refused as well.
    while (const char character = number_at<char>(memory, at, text.size())) {
        // Checked after the terminator, so 254 characters are accepted and a 255th is not.
        if (text.size() == longest_text) fail_at(at, "у текста нет конца");
        text += character;
    }
    return text;
}

std::vector<std::string> texts_at(std::span<const char> memory, FarPointer list, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(text_at(memory, list_element(memory, list, i)));
    return texts;
}

TableLayout layout_at(std::span<const char> memory, FarPointer record) {
    const auto keyword = number_at<std::array<char, 5>>(memory, record, 0);
    // The last keyword is left out of the search. A miss therefore ends at its index, 5, which is
    // the unknown layout, and the order of `keywords` has to match the enumeration.
    const auto found =
        std::find(keywords.begin(), keywords.end() - 1, std::string_view(keyword.data(), keyword.size()));
    return static_cast<TableLayout>(found - keywords.begin());
}

/// Only the layouts with one or two values to a row have a dialog in which to type and mark.
void read_user_input(std::span<const char> memory, FarPointer record, InputTable& table) {
    // Sized before the early return, so `entered` has one element for each value in every layout,
    // empty where nothing was typed.
    table.entered.resize(table.values.size());
    if (table.layout == TableLayout::v1000 || table.layout == TableLayout::v4000) return;

    const FarPointer entered = pointer_at(memory, record, entered_at);
    for (std::size_t i = 0; i < table.entered.size(); ++i) {
        std::string text = text_at(memory, list_element(memory, entered, i));
        if (!text.empty() && text != nothing_typed) table.entered[i] = std::move(text);
    }
    const FarPointer marks = pointer_at(memory, record, marks_at);
    // The number of marks comes from the row count, even in layouts whose values are counted by
    // the column length. Without a list of marks all rows stay unmarked.
    table.marks.resize(count_at(memory, record, row_count_at));
    for (std::size_t row = 0; row < table.marks.size() && !marks.is_null(); ++row) {
        table.marks[row] = number_at<std::int16_t>(memory, marks, row * sizeof(std::int16_t)) != 0;
    }
}

// The type of `value` decides how many bytes are written, so callers pass exactly the field's
// type: 16 bits for a count, 32 for a pointer.
template <class T>
void set_field(std::string& record, std::size_t field, T value) {
    std::memcpy(&record[field], &value, sizeof value);
}

[[noreturn]] void fail_for_room() {
    throw Failure("Таблицы исходных данных не помещаются в общую память");
}

}  // namespace

std::string far_pointer_text(FarPointer pointer) {
    // The size of the pattern includes the terminating zero, and two 16-bit numbers never need
    // more than four digits each.
    char text[sizeof "0000:0000"];
    std::snprintf(text, sizeof text, "%04X:%04X", pointer.segment, pointer.offset);
    return text;
}

std::optional<FarPointer> parse_far_pointer(std::string_view text) {
    const auto parse = [](std::string_view digits, std::uint16_t& number) {
        // The whole part has to be hexadecimal digits that fit 16 bits. So "1234:56" is accepted,
        // while an empty part, "12345:0", "0x12:0" and a second colon are refused.
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, 16);
        return error == std::errc{} && end == digits.end();
    };
    const std::size_t colon = text.find(':');
    FarPointer pointer;
    if (colon == text.npos || !parse(text.substr(0, colon), pointer.segment)) return std::nullopt;
    if (!parse(text.substr(colon + 1), pointer.offset)) return std::nullopt;
    return pointer;
}

int column_count(TableLayout layout) {
    if (layout == TableLayout::vv20 || layout == TableLayout::v2000) return 2;
    return layout == TableLayout::v4000 ? 4 : 1;
}

int cell_width(TableLayout layout) {
    return layout == TableLayout::v4000 ? 15 : 10;
}

// For `vvod` the names belong to rows and are counted like them; in the other layouts they head
// the columns. A `v4000` table with a column length of 3 thus has 3 * 4 = 12 values and 4 names.
InputTable read_input_table(std::span<const char> memory, FarPointer record) {
    InputTable table{.layout = layout_at(memory, record)};
    // Nothing beyond the keyword is read, as the other fields cannot be relied on in an unknown
    // record.
    if (table.layout == TableLayout::unknown) return table;

    const bool named_rows = table.layout == TableLayout::vvod;
    const int rows = count_at(memory, record, named_rows ? row_count_at : column_length_at);
    const int columns = column_count(table.layout);
    table.table_title = text_at(memory, pointer_at(memory, record, table_title_at));
    table.row_names = texts_at(memory, pointer_at(memory, record, row_names_at), named_rows ? rows : columns);
    table.values = texts_at(memory, pointer_at(memory, record, values_at), rows * columns);
    read_user_input(memory, record, table);
    return table;
}

// The list has no count and ends at its first null pointer. A null list gives a null element at
// once, and so an empty result.
std::vector<FarPointer> read_table_list(std::span<const char> memory, FarPointer list) {
    std::vector<FarPointer> records;
    for (;;) {
        const FarPointer record = list_element(memory, list, records.size());
        if (record.is_null()) return records;
        records.push_back(record);
    }
}

// Shortens the texts in the shared memory itself: "P(1) bar" becomes "P(1)". Layouts with one
// column are left alone, an unknown one among them.
void cut_column_headers(std::span<char> memory, FarPointer record) {
    const int columns = column_count(layout_at(memory, record));
    if (columns == 1) return;
    for (int column = 0; column < columns; ++column) {
        const FarPointer header = list_element(memory, pointer_at(memory, record, row_names_at), column);
        const std::size_t bracket = text_at(memory, header).find(')');
        // The byte behind the bracket is at worst the text's own terminator, so the write stays
        // within the text. A null header reads as empty, has no bracket and is skipped.
        if (bracket != std::string::npos) memory[header.address() + bracket + 1] = '\0';
    }
}

FarPointer InputTableWriter::add_table(const InputTable& table) {
    // Both counts in the record are signed 16-bit numbers, so 32767 rows are the limit.
    if (table.column_length() > std::numeric_limits<std::int16_t>::max()) fail_for_room();
    const auto rows = static_cast<std::int16_t>(table.column_length());

    // Each value gets an entry, blanks unless something was typed; `table.entered` may be shorter
    // than the values or longer.
    std::vector<std::string> entered(table.values.size(), std::string(nothing_typed));
    for (std::size_t i = 0; i < std::min(entered.size(), table.entered.size()); ++i) {
        if (table.entered[i]) entered[i] = *table.entered[i];
    }
    std::string marks;
    for (std::size_t row = 0; std::cmp_less(row, rows); ++row) {
        // Rows beyond the given marks are written as unmarked.
        append_bytes<std::int16_t>(marks, row < table.marks.size() && table.marks[row]);
    }

    std::string record(keywords[static_cast<std::size_t>(table.layout)]);
    // Everything not set below, including the bytes that belong to the shell, becomes zero.
    record.resize(record_size);
    set_field(record, row_count_at, rows);
    // The zero is appended here because `add_bytes` stores only what it is given.
    set_field(record, table_title_at, packed(add_bytes(table.table_title + '\0')));
    set_field(record, values_at, packed(add_texts(table.values)));
    set_field(record, entered_at, packed(add_texts(entered)));
    set_field(record, marks_at, packed(add_bytes(marks)));
    set_field(record, row_names_at, packed(add_texts(table.row_names)));
    // The same number goes into both count fields, so a reader finds it whichever one its layout
    // uses.
    set_field(record, column_length_at, rows);
    return add_bytes(record);
}

FarPointer InputTableWriter::add_list(std::span<const FarPointer> pointers) {
    std::string list;
    for (const FarPointer pointer : pointers) append_bytes(list, packed(pointer));
    // The null pointer at the end is what `read_table_list` stops at.
    append_bytes(list, packed({}));
    return add_bytes(list);
}

FarPointer InputTableWriter::add_bytes(std::string_view bytes) {
    const std::size_t address = next_address_;
    // At least one byte stays free behind the data. This also keeps the index below valid for an
    // empty block, such as the marks of a table without rows.
    if (address + bytes.size() >= memory_.size()) fail_for_room();
    std::ranges::copy(bytes, &memory_[address]);
    next_address_ += bytes.size();
    // The offset is the remainder below 16 and the segment the rest: address 0x12345 becomes
    // 1234:0005. The segment fits its 16 bits for addresses below 1 MiB.
    return {static_cast<std::uint16_t>(address / 16), static_cast<std::uint16_t>(address % 16)};
}

FarPointer InputTableWriter::add_texts(std::span<const std::string> texts) {
    std::vector<FarPointer> pointers;
    // The texts have to be stored before the list, which consists of their addresses.
    for (const std::string& text : texts) pointers.push_back(add_bytes(text + '\0'));
    return add_list(pointers);
}

}  // namespace enginecalc
