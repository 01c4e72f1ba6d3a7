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
void report_scattered_masses(Report& report, const Masses& masses, const PerCylinder& rotating);
void report_forces(Report& report, const Mechanism& mechanism, const RegimeForces& forces);
void report_scattered_forces(Report& report, int cylinders, const CentrifugalForces& forces);

}  // namespace enginecalc::crank
