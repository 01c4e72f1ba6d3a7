#include "calc/crank/journalload/loads.hpp"

#include "calc/crank/extremes.hpp"
#include "calc/frame/phasor.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

// A load is a phasor of its tangential and its radial part, the latter positive towards the shaft's axis.

/// The polar diagram of the reaction to a load that is given for each angle.
PolarLoad reaction_to(auto load_at) {
    PolarLoad polar;
    // The square roots of the magnitudes are taken in a pass of their own: their check for a negative argument would
    // keep this one from working on several degrees at once.
    std::array<double, cycle_degrees> squared_magnitudes;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        const Phasor reaction = -load_at(angle);
        polar.tangential[angle] = reaction.cosine;
        polar.radial[angle] = reaction.sine;
        squared_magnitudes[angle] = reaction.squared_magnitude();
    }
    for (int angle = 0; angle < cycle_degrees; ++angle) polar.resultant[angle] = std::sqrt(squared_magnitudes[angle]);
    // The diagram closes where it began.
    polar.tangential.back() = polar.tangential.front();
    polar.radial.back() = polar.radial.front();
    polar.resultant.back() = polar.resultant.front();
    return polar;
}

/// Calls `with` with the load of a crank's rods at each angle, along and across its first pin. The layout is settled
/// here, once for all angles.
auto with_rod_loads(const LoadedShaft& shaft, const RodForces& forces, int crank, auto with) {
    const auto of = [&tangential = forces.tangential, &radial = forces.radial](int cylinder) {
        return [&own_tangential = tangential[cylinder], &own_radial = radial[cylinder]](int angle) {
            return Phasor{own_tangential[angle], own_radial[angle]};
        };
    };
    if (!shaft.layout.is_vee()) return with(of(crank));
    return with([own = of(crank), partner = of(shaft.layout.partner_of(crank)),
                 second_pin = Phasor::at(shaft.pin_angle)](int angle) {
        return own(angle) + partner(angle).turned(second_pin);
    });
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

/// The half of a crank's load, its rods' `rods` at each angle, that rests on the main journal behind `reference`.
auto half_load(const LoadedShaft& shaft, auto rods, int crank, int reference, double omega) {
    return [rods, centrifugal = centrifugal_load(shaft, crank, omega),
            axes = Phasor::at(angle_in_axes(shaft, crank, reference))](int angle) {
        return 0.5 * (rods(angle) + centrifugal).turned(axes);
    };
}

}  // namespace

PolarLoad pin_load(const LoadedShaft& shaft, const RodForces& forces, int crank) {
    return with_rod_loads(shaft, forces, crank, [](auto rods) { return reaction_to(rods); });
}

PolarLoad main_journal_load(const LoadedShaft& shaft, const RodForces& forces, int crank, double omega) {
    return with_rod_loads(shaft, forces, crank, [&](auto own_rods) {
        const auto own = half_load(shaft, own_rods, crank, crank, omega);
        if (crank + 1 == shaft.layout.cranks()) return reaction_to(own);
        return with_rod_loads(shaft, forces, crank + 1, [&](auto next_rods) {
            const auto next = half_load(shaft, next_rods, crank + 1, crank, omega);
            return reaction_to([&](int angle) { return own(angle) + next(angle); });
        });
    });
}

LoadFigures figures_of(const ClosedCurve& load) {
    const auto cycle = std::span(load).first<cycle_degrees>();
    const Extremes extremes = extremes_and_angle_of_max(cycle);
    const auto mean = static_cast<float>(mean_of(cycle));

    int begin = extremes.angle_of_max;
    int end = begin + 1;
    while (begin > 1 && load[begin - 1] > mean) --begin;
    while (end < cycle_degrees && load[end] > mean) ++end;
    return {extremes.max, extremes.min, mean, static_cast<float>(mean_of(cycle.subspan(begin, end - begin)))};
}

}  // namespace enginecalc::crank
