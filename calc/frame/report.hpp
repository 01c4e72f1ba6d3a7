#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/format.hpp"

namespace enginecalc {

/// A result file in the making: box-drawn tables, line by line.
///
///     report.open_table("│        Масляный насос        │", {21, 8});
///     report.line("│ Число зубьев  z [-] │ %6.2f │", teeth);
///     report.close_table();
class Report {
public:
    /// The widths of a table's columns, without the bars between them.
    using Columns = std::vector<int>;

    /// Inside the outer bars of most tables.
    static constexpr int inner_width = 67;

    /// A `Failure` that names the line if a number is not finite.
    template <class... Args>
    void line(const Format<Args...>& pattern, const Args&... args) {
        const std::array<FormatArgument, sizeof...(Args)> arguments{format_argument(args)...};
        add_line(pattern.view(), arguments);
    }

    /// The top rule, the title line, and the rule that ends the header and opens the columns.
    void open_table(const Format<>& title_line, const Columns& columns);

    /// ┌──┬──┐
    void top_rule(const Columns& columns = {inner_width});
    /// ├──┼──┤, joining the columns above to those below.
    void rule(const Columns& columns);
    void rule() { rule(Columns(columns_)); }
    /// └──┴──┘
    void close_table();

    /// │  │  │
    void empty_row();
    /// Between tables.
    void blank_line(int width = inner_width + 2);

    bool empty() const { return text_.empty(); }
    /// In the code page.
    const std::string& text() const { return text_; }

private:
    /// A row's pattern taken apart into its cells and their conversions, for the rows of the same pattern after it.
    struct ParsedRow {
        static constexpr std::size_t most_bytes = 128;
        static constexpr std::size_t most_cells = 16;
        static constexpr std::size_t most_conversions = 24;
        /// Bytes `begin` to `end` of the pattern.
        struct Conversion {
            std::uint8_t begin = 0;
            std::uint8_t end = 0;
            std::optional<NumberConversion> number;
        };
        /// Bytes `begin` to `end` of the pattern, with conversions `first` to `first + count`.
        struct Cell {
            std::uint8_t begin = 0;
            std::uint8_t end = 0;
            std::uint8_t first = 0;
            std::uint8_t count = 0;
            std::uint8_t arguments = 0;
        };

        /// False where the pattern is no row or has more cells or conversions than there is room for.
        bool parse();
        std::string_view pattern() const { return {bytes.data(), size}; }
        std::string_view pattern(const Cell& cell) const { return pattern().substr(cell.begin, cell.end - cell.begin); }
        void append(std::string& text, const Cell& cell, std::span<const FormatArgument> arguments, int pad_to) const;

        std::array<char, most_bytes> bytes;
        std::uint8_t size = 0;
        std::uint8_t cells = 0;
        std::array<Cell, most_cells> cell_at;
        std::array<Conversion, most_conversions> conversion_at;
    };

    void add_line(std::string_view pattern, std::span<const FormatArgument> arguments);
    /// Null for a pattern seen for the first time, or one that is not worth taking apart.
    const ParsedRow* parsed_row(std::string_view pattern);
    void append_row(std::string_view pattern, std::span<const FormatArgument> arguments, std::size_t cells);
    void append_row(const ParsedRow& row, std::span<const FormatArgument> arguments);
    /// At `width` if there is one, else as it is printed.
    void append_cell(std::string_view pattern, std::span<const FormatArgument> arguments, std::optional<int> width);
    /// The same for a cell taken apart.
    void append_cell(const ParsedRow& row, const ParsedRow::Cell& cell, std::span<const FormatArgument> arguments,
                     std::optional<int> width);
    /// The cell just appended at `start`: padded to `width`, or fitted again from its pattern where it is too wide.
    void fit_cell(std::string_view pattern, std::span<const FormatArgument> arguments, std::size_t start,
                  std::optional<int> width);
    void add_rule(std::string_view ends, const Columns& below);

    std::string text_;
    Columns columns_;  ///< those that are open
    /// A pattern seen lately: where it lay, its size and a sample of its bytes, and its row taken apart if it came
    /// again.
    struct Seen {
        static constexpr std::int8_t none = -1;
        static constexpr std::int8_t refused = -2;  ///< no row, or too large a one
        const char* at = nullptr;
        std::uint64_t sample = 0;
        std::uint8_t size = 0;
        std::int8_t row = none;  ///< in `rows_`
    };
    static constexpr std::size_t most_seen = 8;
    static constexpr std::size_t most_rows = 4;
    std::array<Seen, most_seen> seen_{};
    std::size_t last_seen_ = 0;  ///< looked at first
    std::size_t next_seen_ = 0;  ///< the one to reuse for a new pattern
    /// The patterns that came again, taken apart; reused in turn. Only these take room, since a page that a program
    /// first touches costs more than taking many patterns apart.
    std::vector<ParsedRow> rows_;
    std::size_t next_row_ = 0;
};

}  // namespace enginecalc
