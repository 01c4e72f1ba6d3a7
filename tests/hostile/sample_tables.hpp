#pragma once

#include "ui/kit/input_table.hpp"

namespace enginecalc::test {

struct SampleTables {
    std::vector<FarPointer> records;
    FarPointer list;
};

/// Lays out an input table of every kind, with something typed and marked in each.
inline SampleTables add_sample_tables(std::span<char> memory) {
    using enum TableLayout;
    constexpr int rows = 9;
    InputTableWriter writer(memory);
    std::vector<FarPointer> records;
    for (TableLayout layout : {vvod, vv20, v2000, v1000, v4000}) {
        const int columns = column_count(layout);
        const std::vector<std::string> names(layout == vvod ? rows : columns, "x (mm) note");
        const std::vector<std::string> values(rows * columns, "1.5");
        records.push_back(writer.add_table({layout, "Title", names, values, {{}, "2"}, {true}}));
    }
    return {records, writer.add_list(records)};
}

}  // namespace enginecalc::test
