#include "apps/print/dataprint/input_layout.hpp"

#include <algorithm>

#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc::printing {
namespace {

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

/// Whether the text begins with a decimal number other than 0.
bool is_non_empty(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    const std::string_view number = text.substr(0, text.find_first_not_of("0123456789.,"));
    return number.find_first_of("123456789") != number.npos;
}

class InputLayout {
public:
    InputLayout(const InputTable& table, Cells cells, const PageTemplate& sheet)
        : table_(table), cells_(cells), sheet_(sheet) {}

    PagedTable lay_out() && {
        add_centred(paged_.heading, table_.table_title);
        switch (table_.layout) {
            case TableLayout::vvod: add_named_rows(); break;
            case TableLayout::vv20:
            case TableLayout::v2000: add_two_columns(); break;
            case TableLayout::v1000: add_list(); break;
            case TableLayout::v4000: add_four_columns(); break;
            case TableLayout::unknown: break;
        }
        return std::move(paged_);
    }

private:
    void add_named_rows() {
        for (int row = 0; row < table_.column_length(); ++row) {
            if (cells_ == Cells::user_input && !table_.entered[row] && !table_.marks[row]) continue;
            add_centred(paged_.rows, table_.row_names[row] + "  " + shown(row));
        }
    }

    /// The headers meet at the middle of the sheet, and each column is centred under its own.
    void add_two_columns() {
        constexpr int gap = 2;  // from the middle to either header
        const int middle = (sheet_.right - sheet_.left) / 2 + sheet_.left;
        const std::string& first = table_.row_names[0];
        const std::string& second = table_.row_names[1];
        paged_.heading.push_back({{middle - gap - length(first), first}, {middle + gap, second}});
        const int width = cell_width(table_.layout);
        const int first_column = middle - gap - length(first) / 2 - width / 2;
        // Under very short headers the second value would cover the end of the first.
        const int second_column = std::max(middle + gap + length(second) / 2 - width / 2, first_column + width);
        for (int row = 0, last = last_non_empty_row(); row <= last; ++row) {
            paged_.rows.push_back({{first_column, cell(row, 0)}, {second_column, cell(row, 1)}});
        }
    }

    /// Each line begins with the number of its first element.
    void add_list() {
        const std::string& header = table_.row_names[0];
        const int quarter = (sheet_.right - sheet_.left - 5) / 4;
        const int line_count = (last_non_empty_row() + 1) / 4 + 1;
        // A long header must not push the first value over the element's number.
        const int shift = std::min(length(header) / 2, std::max(quarter - 3, 0));
        paged_.heading.push_back({{(sheet_.left + sheet_.right) / 2 - length(header) / 2, header}});
        for (int line = 0; line < line_count; ++line) {
            PageLine& texts = paged_.rows.emplace_back();
            texts.push_back({sheet_.left + 2, format("%4d      ", 4 * line + 1)});
            for (int k = 1; k <= 4; ++k) {
                texts.push_back({sheet_.left + k * quarter + (4 - k) - shift, cell(4 * line + k, 0)});
            }
        }
    }

    /// Each column is centred in a quarter of the frame; one empty row follows the last values.
    void add_four_columns() {
        const int inner_width = sheet_.right - sheet_.left - 1;
        const auto centred = [&](int column, double half_width) {
            return static_cast<int>(sheet_.left + 1 + inner_width * (column + 0.5) / 4 - half_width);
        };
        PageLine& headers = paged_.heading.emplace_back();
        paged_.rows.resize(last_non_empty_row() + 2);
        for (int column = 0; column < 4; ++column) {
            const std::string& header = table_.row_names[column];
            headers.push_back({centred(column, length(header) / 2.0), header});
            const int value_column = centred(column, cell_width(table_.layout) / 2.0);
            for (int row = 0; row < std::ssize(paged_.rows); ++row) {
                paged_.rows[row].push_back({value_column, cell(row, column)});
            }
        }
    }

    void add_centred(std::vector<PageLine>& lines, std::string_view text) const {
        add_text_line(lines, sheet_, (sheet_.right - sheet_.left - length(text)) / 2 + sheet_.left, text);
    }

    const std::string& shown(int element) const {
        const std::optional<std::string>& typed = table_.entered[element];
        return cells_ == Cells::user_input && typed ? *typed : table_.values[element];
    }

    /// Empty below the end of the column.
    std::string cell(int row, int column) const {
        if (row >= table_.column_length()) return {};
        return shown(column * table_.column_length() + row).substr(0, cell_width(table_.layout));
    }

    /// 0 if every row is empty.
    int last_non_empty_row() const {
        int last = 0;
        for (int element = 0; element < std::ssize(table_.values); ++element) {
            if (is_non_empty(table_.values[element]) || is_non_empty(shown(element))) {
                last = std::max(last, element % table_.column_length());
            }
        }
        return last;
    }

    const InputTable& table_;
    Cells cells_;
    const PageTemplate& sheet_;
    PagedTable paged_;
};

}  // namespace

bool has_user_input(const InputTable& table) {
    // The dialog of a `vv20` table has a mark for each of its two columns, not for each row.
    const std::size_t rows = table.marks.size();
    const bool by_columns = table.layout == TableLayout::vv20;
    const auto any_of_first = [](const auto& flags, std::size_t count) {
        return std::any_of(flags.begin(), flags.begin() + std::min(count, flags.size()),
                           [](const auto& flag) { return static_cast<bool>(flag); });
    };
    return any_of_first(table.marks, by_columns ? 2 : rows) ||
           any_of_first(table.entered, by_columns ? 2 * rows : rows);
}

PagedTable lay_out_input_table(const InputTable& table, Cells cells, const Page& page) {
    PagedTable paged = InputLayout(table, cells, page.sheet()).lay_out();
    // The heading must leave room for one row.
    const int text_lines = page.sheet().length() - PageTemplate::stamp_lines - PageTemplate::gap_lines;
    paged.start_limit = text_lines - static_cast<int>(paged.heading.size());
    paged.row_limit = page.input_capacity();
    paged.turns_full_page = true;
    return paged;
}

}  // namespace enginecalc::printing
