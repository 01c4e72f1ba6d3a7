/*
 * Groups load and wear figures by journal and by crank, and declares the functions that print
 * them; cranks must be passed in shaft order, since their printed numbers come from their
 * position.
 */
#pragma once

#include "calc/crank/journalload/loads.hpp"
#include "calc/crank/journalload/wear.hpp"
#include "calc/frame/report.hpp"

namespace enginecalc::crank {

struct JournalFigures {
    LoadFigures load;
    WearFigures wear;
};

struct CrankFigures {
    JournalFigures pin;
    JournalFigures main_journal;  ///< behind the crank
};

void report_load_inputs(Report& report, const LoadedShaft& shaft, double bore);
void report_loads(Report& report, double speed, std::span<const CrankFigures> cranks);
void report_no_loads(Report& report, int regime);

}  // namespace enginecalc::crank
