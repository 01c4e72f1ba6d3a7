// What the crankshaft's programs read and write alike.
#pragma once

#include "calc/frame/run.hpp"
#include "calc/strength/crank_section.hpp"
#include "calc/strength/stress_check.hpp"

namespace enginecalc::strength {

/// The crank that the project asks for; the last one if it names none that exists.
CrankSection read_crank_section(Run& run);

CrankSteel read_crank_steel(Run& run);

/// The steel's endurance in tension and compression.
Endurance read_crank_steel_in_tension(Run& run);

/// Gives the room of the rods' forces back, once the reactions are made of them, for the results to take.
void release_rod_forces(CrankSection& crank);

/// In the main journal behind a crank at rated speed, N·m; there is none before the first crank.
void read_journal_torque(Run& run, int crank, Curve& torque);

void write_reactions(Run& run, const Reactions& reactions);

}  // namespace enginecalc::strength
