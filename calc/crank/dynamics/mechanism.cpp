/*
 * Splits each connecting rod into a part that reciprocates with the piston and a part that rotates
 * with the crank, after scaling the drawing's values by the cylinder's own deviations. The nominal
 * split is the same calculation with every deviation zero.
 */
#include "calc/crank/dynamics/mechanism.hpp"

#include <cmath>

namespace enginecalc::crank {
namespace {

double deviated(double nominal, double percent) {
    return nominal * (1 + percent / 100);
}

CylinderMasses cylinder_masses(const Mechanism& mechanism, const Deviation& deviation) {
    const double rod = deviated(mechanism.rod_mass, deviation.rod_mass);
    const double share = deviated(mechanism.piston_share, deviation.piston_share);
    return {.rod_at_piston = rod * share,
            .rod_at_crank = rod * (1 - share),
            .reciprocating = deviated(mechanism.piston_mass, deviation.piston_mass) + rod * share};
}

}  // namespace

Masses split_masses(const Mechanism& mechanism, std::span<const Deviation> deviations) {
    const int cranks = mechanism.layout.cranks();
    Masses masses{.rotating = std::vector(cranks, mechanism.crank_mass)};
    for (int cylinder = 0; const Deviation& deviation : deviations) {
        masses.cylinders.push_back(cylinder_masses(mechanism, deviation));
        // The index wraps round so that both banks of a V add to shared cranks: with 8 cylinders
        // on 4 cranks, elements 0 and 4 both load crank 0.
        masses.rotating[cylinder++ % cranks] += masses.cylinders.back().rod_at_crank;
    }
    return masses;
}

Masses nominal_masses(const Mechanism& mechanism) {
    return split_masses(mechanism, std::vector<Deviation>(mechanism.layout.cylinders));
}

float deviation_within(float tolerance, double chance) {
    // Tolerance 5 and chance 0.5 give 25 steps, hence 2.5 - 2.5 = 0; chance 0 gives -2.5.
    const double steps = std::floor(chance * 10 * std::trunc(tolerance));
    return steps / 10 - tolerance / 2;
}

}  // namespace enginecalc::crank
