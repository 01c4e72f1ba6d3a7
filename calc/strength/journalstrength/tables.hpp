/*
 * Declares the report that lists the inputs of the journal strength calculation and then the
 * results for both journals.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/journalstrength/journals.hpp"

namespace enginecalc::strength {

void report_journal_strength(Report& report, const CrankSection& crank, const JournalsInput& in,
                             const JournalStrength& journal, const JournalStrength& pin);

}  // namespace enginecalc::strength
