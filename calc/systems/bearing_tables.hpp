/*
 * Declares the bearing's printed report and the journal-dependent texts it needs.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/systems/oil_film.hpp"

namespace enginecalc::systems {

/// The texts that name the journal, in the code page.
struct BearingLabels {
    // The views own nothing, so the texts must outlive the reports made with them. The title is
    // printed unpadded, the other labels padded to 55 columns.
    std::string_view title;
    std::string_view mean_load;
    std::string_view loop_load;
    std::string_view peak_load;
    std::string_view diameter;
    std::string_view journal_length;
    std::string_view shell_length;
    std::string_view mean_pressure;
    std::string_view loop_pressure;
    std::string_view peak_pressure;
};

void report_bearing(Report& report, const BearingLabels& labels, const Bearing& bearing, const JournalDuty& duty,
                    const OilFilm& film);

}  // namespace enginecalc::systems
