// The run that pinbearing and mainbearing share.
#pragma once

#include "calc/frame/run.hpp"
#include "calc/systems/bearing_tables.hpp"

namespace enginecalc::systems {

/// What tells the two bearings apart.
struct BearingKind {
    int series;                    ///< its own identifiers are CD0<series>xx
    std::string_view load_family;  ///< of its journal's loads
    Identifier diameter;
    Identifier journal_length;
    BearingLabels labels;
};

/// Checks the bearing at the journal and the regime that the project selects.
void check_bearing(Run& run, const BearingKind& kind);

}  // namespace enginecalc::systems
