/*
 * Turns a table's patterns into rows and carries values between those rows and the store.
 * `make_sheet` leaves the values at zero, so `read_values` has to run before the rows are shown;
 * after that `enter_value` updates the store and the row together.
 */
#include "host/shell/input_sheets.hpp"

#include <cmath>
#include <limits>

#include "kit/workfile/patterns.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc::shell {

// The short form cannot overflow the column: the longest float in it, such as -1.23457e-05, takes
// exactly 12 characters.
std::string InputRow::value_text() const {
    const std::string exact = number_text(value);
    return exact.size() <= value_width ? format("%12s", exact) : format("%12.6g", value);
}

// Replaces only the values; `changed` and `marked` survive a second reading.
void InputSheet::read_values() {
    Store store(StoreVariant::b);
    for (InputRow& row : rows) row.value = store.read(row.id);
}

InputTable InputSheet::for_printing() const {
    InputTable table{.layout = TableLayout::vvod, .table_title = title};
    for (const InputRow& row : rows) {
        table.row_names.push_back(format("%-58s", row.label));
        table.values.push_back(row.value_text());
        table.entered.push_back(row.changed ? std::optional(row.value_text()) : std::nullopt);
        table.marks.push_back(row.marked);
    }
    return table;
}

InputSheet make_sheet(std::string_view title, std::string_view patterns, std::span<const Assignment> labels) {
    InputSheet sheet{to_font_codes(title)};
    for (Identifier id : expand_patterns(patterns)) {
        // An identifier without a label still gets a row, with an empty label.
        const auto input = std::ranges::find(labels, id, &Assignment::id);
        sheet.rows.push_back({id, input != labels.end() ? to_font_codes(input->label) : ""});
    }
    return sheet;
}

bool enter_value(InputRow& row, std::string_view text) {
    const auto number = parse_number(trimmed(text));
    // The range is tested before the cast, because converting a number beyond the float range is
    // undefined: 1e39 is refused here.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return false;
    const auto value = static_cast<float>(*number);
    Store(StoreVariant::c).write(row.id, value);
    // Compares with the old value, so it must precede the assignment. Once set, the flag stays:
    // changing 4 to 5 and back to 4 leaves the row changed.
    row.changed = row.changed || value != row.value;
    row.value = value;
    return true;
}

}  // namespace enginecalc::shell
