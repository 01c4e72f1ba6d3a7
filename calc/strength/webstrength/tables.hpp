/*
 * Declares the report of the web check, which lists results already computed by check_webs.
 */
#pragma once

#include "calc/frame/report.hpp"
#include "calc/strength/webstrength/webs.hpp"

namespace enginecalc::strength {

void report_web_strength(Report& report, const CrankSection& crank, const WebsInput& in, const WebStrength& out);

}  // namespace enginecalc::strength
