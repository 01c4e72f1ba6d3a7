#include "calc/crank/runtorque/torque.hpp"

namespace enginecalc::crank {
namespace {

/// Takes a torque's values in the order of their angles, as `extremes_of` and `mean_of` do, while they are computed.
class Summary {
public:
    void add(float value, int angle) {
        extremes_.include(value, angle);
        sum_ += value;
    }

    void complete(Torque& torque) const {
        torque.extremes = extremes_;
        torque.mean = sum_ / cycle_degrees;
    }

private:
    Extremes extremes_;
    double sum_ = 0;
};

}  // namespace

std::vector<CrankTorques> running_torques(Layout layout, std::span<const Curve> tangential, double crank_radius,
                                          double efficiency) {
    std::vector<CrankTorques> torques(layout.cranks());
    Curve journal{};
    for (int crank = 0; crank < layout.cranks(); ++crank) {
        Torque& pin = torques[crank].pin;
        Summary pin_summary;
        Summary journal_summary;
        for (int angle = 0; angle < cycle_degrees; ++angle) {
            double force = tangential[crank][angle];
            if (layout.is_vee()) force += tangential[layout.partner_of(crank)][angle];
            const double own_torque = force * crank_radius * efficiency;
            // The front journal's reaction, half the crank's own force, twists the pin as well.
            pin.curve[angle] = journal[angle] + own_torque / 2;
            journal[angle] += own_torque;
            pin_summary.add(pin.curve[angle], angle);
            journal_summary.add(journal[angle], angle);
        }
        pin_summary.complete(pin);
        torques[crank].journal.curve = journal;
        journal_summary.complete(torques[crank].journal);
    }
    return torques;
}

}  // namespace enginecalc::crank
