// The balancing tables keep an empty row between their rows and their rules.
#pragma once

#include "calc/crank/balance/resultant.hpp"
#include "calc/crank/shared_tables.hpp"

namespace enginecalc::crank {

inline void open_spaced_box(Report& report, const Format<>& title_line) {
    open_box(report, title_line);
    report.empty_row();
}

inline void close_spaced_box(Report& report) {
    report.empty_row();
    close_box(report);
}

/// A line across both columns, under a rule.
inline void report_remark(Report& report, const Format<>& line) {
    report.rule({Report::inner_width});
    report.line(line);
}

inline double kilonewtons(Phasor force) {
    return n_to_kn(force.magnitude());
}

}  // namespace enginecalc::crank
