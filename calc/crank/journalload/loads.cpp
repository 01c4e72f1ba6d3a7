#include "calc/crank/journalload/loads.hpp"

#include "calc/frame/phasor.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

// A load is a phasor of its tangential and its radial part, the latter positive towards the shaft's axis.

/// The polar diagram of the reaction to a load that is given for each angle.
PolarLoad reaction_to(auto load_at) {
    PolarLoad polar;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        const Phasor reaction = -load_at(angle);
        polar.tangential[angle] = reaction.cosine;
        polar.radial[angle] = reaction.sine;
        polar.resultant[angle] = reaction.magnitude();
    }
    // The diagram closes where it began.
    polar.tangential.back() = polar.tangential.front();
    polar.radial.back() = polar.radial.front();
    polar.resultant.back() = polar.resultant.front();
    return polar;
}

/// The load of a crank's rods at each angle, along and across its first pin.
auto rod_loads(const LoadedShaft& shaft, const RodForces& forces, int crank) {
    return [&forces, crank, layout = shaft.layout, second_pin = Phasor::at(shaft.pin_angle)](int angle) {
        const auto of = [&](int cylinder) {
            return Phasor{forces.tangential[cylinder][angle], forces.radial[cylinder][angle]};
        };
        return layout.is_vee() ? of(crank) + of(layout.partner_of(crank)).turned(second_pin) : of(crank);
    };
}

/// Of a crank and its counterweights; the method counts it in V engines only.
Phasor centrifugal_load(const LoadedShaft& shaft, int crank, double omega) {
    if (!shaft.layout.is_vee()) return {};
    const auto outward = [&](const WebWeight& weight) {
        return Phasor{0, -n_to_kn(centrifugal_force(weight.mass, weight.radius, omega))}.turned(weight.angle);
    };
    return outward({shaft.crank_mass, shaft.stroke / 2, shaft.pin_angle / 2}) + outward(shaft.weights[2 * crank]) +
           outward(shaft.weights[2 * crank + 1]);
}

/// The angle of a crank in the axes of the main journal behind `reference`: those of crank 1 in a V engine,
/// those of the reference crank in an in-line one.
double angle_in_axes(const LoadedShaft& shaft, int crank, int reference) {
    if (shaft.layout.is_vee() || reference == 0) return shaft.crank_angles[crank];
    return std::abs(std::trunc(shaft.crank_angles[reference] - shaft.crank_angles[crank]));
}

/// The half of a crank's load that rests on the main journal behind `reference`, at each angle.
auto half_load(const LoadedShaft& shaft, const RodForces& forces, int crank, int reference, double omega) {
    return [rods = rod_loads(shaft, forces, crank), centrifugal = centrifugal_load(shaft, crank, omega),
            axes = Phasor::at(angle_in_axes(shaft, crank, reference))](int angle) {
        return 0.5 * (rods(angle) + centrifugal).turned(axes);
    };
}

}  // namespace

PolarLoad pin_load(const LoadedShaft& shaft, const RodForces& forces, int crank) {
    return reaction_to(rod_loads(shaft, forces, crank));
}

PolarLoad main_journal_load(const LoadedShaft& shaft, const RodForces& forces, int crank, double omega) {
    const auto own = half_load(shaft, forces, crank, crank, omega);
    if (crank + 1 == shaft.layout.cranks()) return reaction_to(own);
    const auto next = half_load(shaft, forces, crank + 1, crank, omega);
    return reaction_to([&](int angle) { return own(angle) + next(angle); });
}

LoadFigures figures_of(const ClosedCurve& load) {
    const auto cycle = std::span(load).first<cycle_degrees>();
    const Extremes extremes = extremes_of(cycle);
    const auto mean = static_cast<float>(mean_of(cycle));

    int begin = extremes.angle_of_max;
    int end = begin + 1;
    while (begin > 1 && load[begin - 1] > mean) --begin;
    while (end < cycle_degrees && load[end] > mean) ++end;
    return {extremes.max, extremes.min, mean, static_cast<float>(mean_of(cycle.subspan(begin, end - begin)))};
}

}  // namespace enginecalc::crank
