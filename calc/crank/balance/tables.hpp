#pragma once

#include <optional>

#include "calc/crank/balance/balance.hpp"
#include "calc/crank/balance/manufacturing.hpp"
#include "calc/crank/balance/overturning.hpp"
#include "calc/frame/report.hpp"

namespace enginecalc::crank {

/// The tables of the inputs, the rotating masses and the journal reactions.
void report_balance(Report& report, const Crankshaft& shaft, const Balance& balance);

void report_reciprocating(Report& report, const Crankshaft& shaft, const Balance& balance);

/// Without a result, these say that there is none.
void report_overturning(Report& report, const std::optional<OverturningMoment>& moment);
void report_manufacturing(Report& report, const std::optional<ManufacturingImbalance>& imbalance);

}  // namespace enginecalc::crank
