#pragma once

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
    void add_line(std::string_view pattern, std::span<const FormatArgument> arguments);
    void append_row(std::string_view pattern, std::span<const FormatArgument> arguments, std::size_t cells);
    /// At `width` if there is one, else as it is printed.
    void append_cell(std::string_view pattern, std::span<const FormatArgument> arguments, std::optional<int> width);
    void add_rule(std::string_view ends, const Columns& below);

    std::string text_;
    Columns columns_;  ///< those that are open
};

}  // namespace enginecalc
