// The tables of the valve train: a label and one value in each row.
#pragma once

#include "calc/frame/report.hpp"

namespace enginecalc::valve {

class ValueTable {
public:
    /// Significant digits.
    enum Precision { input = 6, result = 3 };

    ValueTable(Report& report, const Format<>& title_line, Precision precision);

    /// A value too long for its cell loses digits.
    void row(const Format<>& label, double value);
    void close() { report_.close_table(); }

private:
    Report& report_;
    Precision precision_;
    /// The pattern of every row, taken apart once.
    Report::Row<std::string_view, std::string_view> row_ =
        Report::row<std::string_view, std::string_view>("│ %s│  %s│");
};

}  // namespace enginecalc::valve
