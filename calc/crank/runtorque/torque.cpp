#include "calc/crank/runtorque/torque.hpp"

namespace enginecalc::crank {
namespace {

Torque summarised(const Curve& curve) {
    return {curve, extremes_of(curve), mean_of(curve)};
}

}  // namespace

std::vector<CrankTorques> running_torques(Layout layout, std::span<const Curve> tangential, double crank_radius,
                                          double efficiency) {
    std::vector<CrankTorques> torques;
    torques.reserve(layout.cranks());
    Curve pin{};
    Curve journal{};
    for (int crank = 0; crank < layout.cranks(); ++crank) {
        for (int angle = 0; angle < cycle_degrees; ++angle) {
            double force = tangential[crank][angle];
            if (layout.is_vee()) force += tangential[layout.partner_of(crank)][angle];
            const double own_torque = force * crank_radius * efficiency;
            // The front journal's reaction, half the crank's own force, twists the pin as well.
            pin[angle] = journal[angle] + own_torque / 2;
            journal[angle] += own_torque;
        }
        torques.push_back({summarised(pin), summarised(journal)});
    }
    return torques;
}

}  // namespace enginecalc::crank
