#include "apps/plotex/series.hpp"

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
        if (store.directory().find(id) != nullptr) return with_extremes(store.read_numbers(id));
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

/// 0 for a line that is no row of a table.
long bars_in_row(std::string_view line) {
    return line.starts_with(bar) ? std::ranges::count(line, bar) : 0;
}

}  // namespace

std::optional<SeriesValues> find_in_table_text(std::string_view text, std::string_view name) {
    std::optional<SeriesValues> last;
    std::size_t column = 0;  // none
    const auto lines = split_lines(text);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (column == 0) {
            const auto found = lines[at].find(name);
            if (bars_in_row(lines[at]) > 2 && found != text.npos) column = lines[at].rfind(bar, found) + 1;
        } else if (bars_in_row(lines[at]) == 2) {
            std::vector<double> values;
            for (; at < lines.size() && bars_in_row(lines[at]) > 0; ++at) {
                values.push_back(leading_number(lines[at].substr(std::min(column, lines[at].size()))));
            }
            last = with_extremes(std::move(values));
            while (last->values.size() > 1 && last->values.back() == 0) last->values.pop_back();
            column = 0;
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
