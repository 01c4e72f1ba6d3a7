/*
 * Sums along the shaft the forces caused by each crank's deviation from the nominal masses,
 * keeping the rotating part and the two reciprocating orders apart.
 */
#include "calc/crank/balance/manufacturing.hpp"

#include "calc/crank/balance/reciprocating.hpp"
#include "calc/crank/balance/rotating.hpp"

namespace enginecalc::crank {

// Both spans are indexed by crank without a check, so each needs at least `shaft.cranks()` values.
ManufacturingImbalance manufacturing_imbalance(const Crankshaft& shaft, std::span<const float> reciprocating_masses,
                                               std::span<const float> rotating_masses) {
    std::vector<double> rotating;
    std::vector<double> first_order;
    std::vector<double> second_order;
    for (int crank = 0; crank < shaft.cranks(); ++crank) {
        // Signed: 0.98 kg against a nominal 1 kg gives -0.02 kg, which turns the force round.
        const double excess_force = shaft.force_at_pin(reciprocating_masses[crank] - shaft.reciprocating_mass);
        rotating.push_back(shaft.force_at_pin(rotating_masses[crank] - shaft.rotating_mass));
        first_order.push_back(bisector_share(shaft) * excess_force);
        second_order.push_back(shaft.rod_ratio * excess_force);
    }
    return {sum_crank_forces(shaft, rotating), sum_inertia_forces(shaft, 1, first_order),
            sum_inertia_forces(shaft, 2, second_order)};
}

}  // namespace enginecalc::crank
