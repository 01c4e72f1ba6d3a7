#include "calc/crank/runtorque/torque.hpp"

#include "calc/crank/extremes.hpp"

namespace enginecalc::crank {
namespace {

void summarise(Torque& torque, const Curve& curve) {
    torque.curve = curve;
    include_values(torque.extremes, curve);
    torque.mean = mean_of(curve);
}

}  // namespace

std::vector<CrankTorques> running_torques(Layout layout, std::span<const Curve> tangential, double crank_radius,
                                          double efficiency) {
    std::vector<CrankTorques> torques;
    torques.reserve(layout.cranks());
    Curve pin;
    Curve journal{};
    for (int crank = 0; crank < layout.cranks(); ++crank) {
        // The layout is settled once for all angles, so that the loop works on several at once.
        const auto add_crank = [&](auto force_at) {
            for (int angle = 0; angle < cycle_degrees; ++angle) {
                const double own_torque = force_at(angle) * crank_radius * efficiency;
                // The front journal's reaction, half the crank's own force, twists the pin as well.
                pin[angle] = journal[angle] + own_torque / 2;
                journal[angle] += own_torque;
            }
        };
        const Curve& own = tangential[crank];
        if (layout.is_vee()) {
            const Curve& partner = tangential[layout.partner_of(crank)];
            add_crank([&](int angle) { return double{own[angle]} + partner[angle]; });
        } else {
            add_crank([&](int angle) { return double{own[angle]}; });
        }
        CrankTorques& crank_torques = torques.emplace_back();
        summarise(crank_torques.pin, pin);
        summarise(crank_torques.journal, journal);
    }
    return torques;
}

}  // namespace enginecalc::crank
