#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>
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

    /// The text's room from the start, enough for the largest table; it costs only the pages that the text comes to
    /// fill, where grown step by step the text would fill about as many again on its way, each one as costly as
    /// thousands of instructions.
    static constexpr std::size_t room_from_the_start = 64 * 1024;

    Report() { text_.reserve(room_from_the_start); }

    /// A `Failure` that names the line if a number is not finite.
    template <class... Args>
    void line(const Format<Args...>& pattern, const Args&... args) {
        const std::array<FormatArgument, sizeof...(Args)> arguments{format_argument(args)...};
        add_line(pattern.view(), arguments);
    }

    /// A row's pattern taken apart once, for a table that prints many rows of it; its rows read as `line` prints them.
    ///
    ///     const auto row = report.row<int, double>("│ %3d │ %8.6f │");
    ///     for (int angle = 0; angle < 720; ++angle) report.line(row, angle, pressure[angle]);
    template <class... Args>
    class Row;

    template <class... Args>
    static Row<Args...> row(const Format<Args...>& pattern) {
        return Row<Args...>(pattern.view());
    }

    /// The same as `line` with the pattern of `row`.
    template <class... Args, class... Values>
    void line(const Row<Args...>& row, const Values&... values) {
        static_assert((... && (std::is_arithmetic_v<Args> == std::is_arithmetic_v<Values>)),
                      "the conversion does not fit its argument");
        const std::array<FormatArgument, sizeof...(Values)> arguments{format_argument(values)...};
        add_line(row.pattern_, arguments);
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
    /// Room for a text of about that many bytes, where it may be more than the room that every report has from the
    /// start: the text is then not moved as it grows.
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    /// In the code page.
    const std::string& text() const { return text_; }

private:
    /// A row's pattern taken apart into its cells and their conversions, for the rows of the same pattern after it.
    struct ParsedRow {
        static constexpr std::size_t most_bytes = 128;
        static constexpr std::size_t most_cells = 16;
        static constexpr std::size_t most_conversions = 24;
        /// Most pieces of a pattern between its conversions are no longer, and are moved at once.
        static constexpr std::size_t short_piece = 16;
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

        /// Taken apart where it is a row with room for its cells and conversions; else with no cells.
        explicit ParsedRow(std::string_view pattern);
        std::string_view pattern() const { return {bytes.data(), size}; }
        std::string_view pattern(const Cell& cell) const { return pattern().substr(cell.begin, cell.end - cell.begin); }
        void append(std::string& text, const Cell& cell, std::span<const FormatArgument> arguments, int pad_to) const;

        std::array<char, most_bytes + short_piece> bytes{};  ///< with room to move a short piece from any place
        std::uint8_t size = 0;
        std::uint8_t cells = 0;  ///< none where it is not taken apart
        std::array<Cell, most_cells> cell_at;
        std::array<Conversion, most_conversions> conversion_at;
    };

    void add_line(std::string_view pattern, std::span<const FormatArgument> arguments);
    void add_line(const ParsedRow& row, std::span<const FormatArgument> arguments);
    void append_row(std::string_view pattern, std::span<const FormatArgument> arguments, std::size_t cells);
    void append_row(const ParsedRow& row, std::span<const FormatArgument> arguments);
    /// The width of cell `cell` of a row of `cells` of which `printed` bytes are printed so far: its column's, that of
    /// the rest of the line for the last cell of a row that spans columns, and none for its other cells.
    std::optional<int> cell_width(std::size_t cell, std::size_t cells, std::size_t printed) const;
    /// At `width` if there is one, else as it is printed.
    void append_cell(std::string_view pattern, std::span<const FormatArgument> arguments, std::optional<int> width);
    /// The same for a cell taken apart.
    void append_cell(const ParsedRow& row, const ParsedRow::Cell& cell, std::span<const FormatArgument> arguments,
                     std::optional<int> width);
    void add_rule(std::string_view ends, const Columns& below);

    std::string text_;
    Columns columns_;  ///< those that are open
};

/// Its pattern, kept with it, and taken apart where there is room for its cells and conversions.
template <class... Args>
class Report::Row {
public:
    static_assert(sizeof(Format<Args...>::bytes) <= ParsedRow::most_bytes);

private:
    friend class Report;
    explicit Row(std::string_view pattern) : pattern_(pattern) {}

    ParsedRow pattern_;
};

}  // namespace enginecalc
