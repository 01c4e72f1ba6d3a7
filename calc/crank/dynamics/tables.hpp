#pragma once

#include "calc/crank/dynamics/forces.hpp"
#include "calc/frame/report.hpp"

namespace enginecalc::crank {

/// kN
struct CentrifugalForces {
    PerCylinder big_end;  ///< Krш of each cylinder's rod
    PerCylinder crank;    ///< Krк of each cylinder's crank
    PerCylinder total;    ///< Kr of each crank with its rods
};

struct RegimeForces {
    double speed;  ///< n, 1/min
    CentrifugalForces centrifugal;
    ForceExtremes extremes;
};

void report_mechanism(Report& report, const Mechanism& mechanism, double speed);
/// Each cylinder shows the rotating mass `rotating` of its crank, which holds the big ends of both banks on a V.
void report_scattered_masses(Report& report, Layout layout, const Masses& masses, const PerCylinder& rotating);
void report_forces(Report& report, const Mechanism& mechanism, const RegimeForces& forces);
/// Each cylinder shows the total centrifugal force of its crank.
void report_scattered_forces(Report& report, Layout layout, const CentrifugalForces& forces);

}  // namespace enginecalc::crank
