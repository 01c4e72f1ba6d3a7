/*
 * Derives the angle of each crank from the firing angles of the cylinders.
 */
#include "calc/crank/balance/crankshaft.hpp"

#include "calc/frame/curve.hpp"
#include "calc/frame/phasor.hpp"

namespace enginecalc::crank {

std::vector<float> crank_angles_from_firing(const Crankshaft& shaft, std::span<const double> firing_angles) {
    std::vector<float> angles;
    for (double firing_angle : firing_angles.first(shaft.cranks())) {
        // With a cycle of 720° and 6 cylinders, firing at 480° is 4 intervals; a step of 120°
        // gives 480°, or 120° within the turn.
        const double intervals = firing_angle * shaft.layout.cylinders / cycle_degrees;
        angles.push_back(within_turn(shaft.firing_step * intervals));
    }
    return angles;
}

}  // namespace enginecalc::crank
