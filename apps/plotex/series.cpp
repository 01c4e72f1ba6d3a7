#include "apps/plotex/series.hpp"

#include <charconv>
#include <cmath>
#include <ranges>
#include <tuple>

#include "kit/workfile/store.hpp"
#include "platform/bytes.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc::plotex {
namespace {

constexpr char bar = U'│'_cp;

/// Nothing unless a value is finite.
std::optional<SeriesValues> with_extremes(std::vector<double> values) {
    auto finite = values | std::views::filter([](double value) { return std::isfinite(value); });
    if (finite.empty()) return std::nullopt;
    const auto [smallest, largest] = std::ranges::minmax(finite);
    return SeriesValues{std::move(values), smallest, largest};
}

std::optional<SeriesValues> FindInBinaryFile(const DataKey& key, std::string_view name) {
    if (name.size() != Identifier::length) return std::nullopt;
    const Identifier id(name);
    try {
        Store store(StoreVariant::b, key, File::Mode::read);
        if (store.directory().find(id)) return with_extremes(store.read_numbers(id));
    } catch (const Failure&) {
        // A missing project or a damaged record holds no series.
    }
    return std::nullopt;
}

std::optional<SeriesValues> FindInTextFile(const DataKey& key, std::string_view name) {
    std::optional<SeriesValues> last;
    for (const std::string& file : list_directory("result")) {
        if (!lower_case_utf8(file).starts_with(lower_case_utf8(key.utf8())) || is_pending_file(file)) continue;
        if (auto found = find_in_table_text(read_file("result\\" + file).value_or(""), name)) last = std::move(found);
    }
    return last;
}

/// The drawing works from memory, so it goes on where the copy cannot be written.
void write_cache(int index, const SeriesValues& series) {
    std::string bytes;
    append_bytes(bytes, static_cast<std::int16_t>(std::min<std::size_t>(series.values.size(), INT16_MAX)));
    append_bytes(bytes, series.largest);
    append_bytes(bytes, series.smallest);
    for (double value : series.values) append_bytes(bytes, value);
    std::ignore = try_replace_file(format("graph\\data%d.dt", index), bytes);
}

/// The characters between two cell borders │ of a line.
struct Cell {
    std::size_t begin;
    std::size_t end;

    bool in(std::string_view line) const { return end < line.size() && line[begin - 1] == bar && line[end] == bar; }
    std::string_view text(std::string_view line) const { return line.substr(begin, end - begin); }
};

/// The cell of a row of several cells that holds `name` as one of its words.
std::optional<Cell> header_cell(std::string_view line, std::string_view name) {
    if (!line.starts_with(bar) || std::ranges::count(line, bar) < 3) return std::nullopt;
    for (std::size_t left = 0, right; (right = line.find(bar, left + 1)) != line.npos; left = right) {
        const Cell cell{left + 1, right};
        const std::vector<std::string_view> words = split_words(cell.text(line));
        if (std::ranges::find(words, name) != words.end()) return cell;
    }
    return std::nullopt;
}

/// Nothing unless the cell of the row holds a number and nothing else.
std::optional<double> number_in(std::string_view line, Cell cell) {
    if (!cell.in(line)) return std::nullopt;
    const std::string_view text = trimmed(cell.text(line));
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// The numbers of a column, from its first row on, without its trailing zeros but for the first. The title rows above
/// its first number span the table where the column's cell would be; they are passed over, and the next one ends the
/// column, so that of a table with a block for each cylinder the first block counts.
std::optional<SeriesValues> column_values(std::span<const std::string_view> rows, Cell cell) {
    std::vector<double> values;
    for (std::string_view row : rows) {
        if (values.empty() && row.starts_with(bar) && !cell.in(row)) continue;
        const std::optional<double> value = number_in(row, cell);
        if (!value) break;
        values.push_back(*value);
    }
    while (values.size() > 1 && values.back() == 0) values.pop_back();
    return with_extremes(std::move(values));
}

}  // namespace

std::optional<SeriesValues> find_in_table_text(std::string_view text, std::string_view name) {
    std::optional<SeriesValues> last;
    const std::vector<std::string_view> lines = split_lines(text);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::optional<Cell> cell = header_cell(lines[at], name);
        if (!cell) continue;
        // Further header lines, such as the units, hold no number in the column; a rule ends the header.
        std::size_t rule = at + 1;
        while (rule < lines.size() && lines[rule].starts_with(bar) && !number_in(lines[rule], *cell)) ++rule;
        if (rule == lines.size() || !lines[rule].starts_with(U'├'_cp)) continue;
        if (auto found = column_values(std::span(lines).subspan(rule + 1), *cell)) {
            last = std::move(found);
            at = rule;
        }
    }
    return last;
}

DiagramData MakeData(MyDiagram& diagram, const DataKey& key) {
    DiagramData data;
    for (int index = 0; index < axis_count; ++index) {
        Series& series = diagram.series[index];
        series.IsData = false;
        if (series.VariableName.empty()) continue;

        auto found = FindInBinaryFile(key, series.VariableName);
        if (!found) found = FindInTextFile(key, series.VariableName);
        if (!found) continue;
        write_cache(index, *found);
        series.IsData = true;
        series.SMin = found->smallest;
        series.SMax = found->largest;
        data[index] = std::move(found->values);
    }
    return data;
}

}  // namespace enginecalc::plotex
