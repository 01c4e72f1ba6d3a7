// What the tables of the journals and of the webs have in common.
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/crank_section.hpp"

namespace enginecalc::strength {

/// Both leave an empty row next to the rule.
void open_crank_table(Report& report, const Format<>& title_line);
void close_crank_table(Report& report);

/// The engine, and the crank's number and size.
void report_crank(Report& report, const CrankSection& crank);

void report_web_positions(Report& report, const CrankSection& crank);

}  // namespace enginecalc::strength
