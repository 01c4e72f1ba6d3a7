// The main journal and the crankpin of a crank section, in torsion and in bending.
#pragma once

#include "calc/strength/crank_section.hpp"
#include "calc/strength/stress_check.hpp"

namespace enginecalc::strength {

/// A main journal or a crankpin.
struct Journal {
    double diameter;  ///< D, mm
    double bore;      ///< d, of the cavity, mm
    StressRaisers in_torsion;
    StressRaisers in_bending;
    Curve torque;  ///< N·m
};

struct JournalsInput {
    double cavity_offset;      ///< e_s in the crankpin; only listed, mm
    double first_hole_angle;   ///< fi_m1, of the first rod's oil hole, degrees
    double second_hole_angle;  ///< fi_m2, of the second rod's, degrees
    Journal main;
    Journal pin;
    CrankSteel steel;
};

struct JournalStrength {
    double torsion_modulus;  ///< Wt, m³
    double bending_modulus;  ///< Ws, m³
    StressCheck torsion;
    StressCheck bending;
    double safety;  ///< n under both together
};

/// `take` receives the stress in torsion, then that in bending.
JournalStrength check_main_journal(const CrankSection& crank, const Reactions& reactions, const JournalsInput& in,
                                   const TakeStress& take);

/// Its bending is taken at the edges of the oil holes.
JournalStrength check_crankpin(const CrankSection& crank, const Reactions& reactions, const JournalsInput& in,
                               const TakeStress& take);

}  // namespace enginecalc::strength
