#include <bit>
#include <cstdint>
#include <memory>

#include "calc/crank/dynamics/deviations.hpp"
#include "calc/crank/dynamics/tables.hpp"
#include "calc/crank/extremes.hpp"
#include "calc/crank/project.hpp"
#include "calc/frame/calculation.hpp"
#include "calc/frame/firing_order.hpp"
#include "calc/frame/phasor.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

constexpr Binding<Mechanism> inputs[] = {
    {"BC0015", &Mechanism::rod_ratio, from_until(0, 1)},
    {"AB0016", &Mechanism::bore, positive},
    {"BC0014", &Mechanism::offset},
    {"AB0026", &Mechanism::stroke, positive},
    {"AB0008", &Mechanism::ambient_pressure},
    {"DA0128", &Mechanism::rod_mass},
    {"DA0129", &Mechanism::crank_mass},
    {"DA0127", &Mechanism::piston_mass},
    {"DA0155", &Mechanism::piston_share},
};

constexpr Binding<CylinderMasses> nominal_results[] = {
    {"DA0102", &CylinderMasses::rod_at_piston},
    {"DA0103", &CylinderMasses::rod_at_crank},
    {"DA0104", &CylinderMasses::reciprocating},
};

/// A family of curves, one for each cylinder and regime; the extremes of some are taken over the regime's cylinders.
struct ForceFamily {
    std::string_view name;
    Curve CylinderForces::*curve;
    Extremes ForceExtremes::*extremes = nullptr;
};

constexpr ForceFamily force_families[] = {
    {"PGZ", &CylinderForces::gas, &ForceExtremes::gas},
    {"PJ0", &CylinderForces::inertia, &ForceExtremes::inertia},
    {"PSM", &CylinderForces::total},
    {"N00", &CylinderForces::side, &ForceExtremes::side},
    {"S00", &CylinderForces::rod},
    {"T00", &CylinderForces::tangential, &ForceExtremes::tangential},
    {"K00", &CylinderForces::radial, &ForceExtremes::radial},
    {"KS0", &CylinderForces::pin_radial},
};

/// What all regimes share.
struct Engine {
    Mechanism mechanism;
    Masses masses;
    std::vector<Kinematics> kinematics;     ///< each computed for the first cylinder whose crank stands so
    std::vector<std::size_t> of_cylinders;  ///< each cylinder's element of `kinematics`
    CylinderForces forces;                  ///< of the cylinder whose forces were computed last
};

/// Computes the kinematics of each cylinder, unless its crank stands where an earlier cylinder's does, to the bit,
/// as in an engine whose cylinders fire a turn apart.
void add_kinematics(Engine& engine, std::span<const double> firing_angles) {
    using Bits = std::array<std::uint64_t, 2>;
    std::vector<Bits> lags;  ///< of each element of `engine.kinematics`, on which alone they depend
    engine.kinematics.reserve(firing_angles.size());
    for (double angle : firing_angles) {
        const auto lag = std::bit_cast<Bits>(Phasor::at(-angle));
        const auto found = std::ranges::find(lags, lag);
        engine.of_cylinders.push_back(found - lags.begin());
        if (found != lags.end()) continue;
        lags.push_back(lag);
        engine.kinematics.push_back(kinematics_of(engine.mechanism, angle));
    }
}

/// Replaces the leading elements of a stored array by `value_of` each item, and returns the whole array.
PerCylinder write_each(Run& run, Identifier id, const auto& items, auto value_of) {
    auto values = run.read_array<PerCylinder>(id);
    std::ranges::transform(items, values.begin(), value_of);
    run.write_array(id, values);
    return values;
}

void write_nominal_masses(Run& run, const Mechanism& mechanism) {
    const Masses nominal = nominal_masses(mechanism);
    run.write(nominal_results, nominal.cylinders.front());
    run.write_value("DA0105", nominal.rotating.front());
}

CentrifugalForces write_centrifugal_forces(Run& run, const Engine& engine, int regime, double omega) {
    const auto of_mass = [&](double mass) { return pin_centrifugal_force(engine.mechanism, mass, omega); };
    const auto of_big_end = [&](const CylinderMasses& masses) { return of_mass(masses.rod_at_crank); };
    const auto of_crank = [&](const CylinderMasses&) { return of_mass(engine.mechanism.crank_mass); };
    return {.big_end = write_each(run, force_id("KRS", regime, 1), engine.masses.cylinders, of_big_end),
            .crank = write_each(run, force_id("KRK", regime, 1), engine.masses.cylinders, of_crank),
            .total = write_each(run, force_id("KR0", regime, 1), engine.masses.rotating, of_mass)};
}

void write_extremes(Run& run, int regime, const ForceExtremes& of) {
    int number = 6;
    const auto next_id = [&] { return numbered("DZ0%d%02d", regime, number++); };
    while (number < 9) run.keep(next_id());
    for (const Extremes& extremes : {of.gas, of.inertia, of.side, of.radial, of.tangential}) {
        run.write_value(next_id(), extremes.max);
        run.write_value(next_id(), extremes.min);
    }
}

/// Writes the curves of a cylinder's forces, and the piston's acceleration with the last cylinder's, and widens the
/// extremes by them. Held until the commit, the curves of all regimes would cost more in fresh memory than computing
/// them twice: they are computed again, from the pressure read again, as they are stored.
void write_forces(Run& run, const std::shared_ptr<Engine>& engine, int regime, int cylinder, double omega,
                  ForceExtremes& extremes) {
    std::vector<Identifier> ids;
    for (const ForceFamily& family : force_families) ids.push_back(force_id(family.name, regime, cylinder));
    const bool last = cylinder == engine->mechanism.layout.cylinders;
    if (last) ids.push_back(numbered("J00%d00", regime));
    const auto compute = [&run, engine, regime, cylinder, omega, last](std::vector<std::span<const float>>& curves) {
        CylinderForces& forces = engine->forces;
        cylinder_forces(engine->mechanism, engine->masses.cylinders[cylinder - 1],
                        engine->kinematics[engine->of_cylinders[cylinder - 1]],
                        run.read_array(pressure_id(regime, cylinder)), omega, forces);
        for (const ForceFamily& family : force_families) curves.emplace_back(forces.*family.curve);
        if (last) curves.emplace_back(forces.acceleration);
    };
    const auto curves = run.write_computed(ids, cycle_degrees, compute);
    for (int family = 0; family < std::ssize(force_families); ++family) {
        if (const auto of = force_families[family].extremes) include_values(extremes.*of, curves[family]);
    }
}

RegimeForces calculate_regime(Run& run, const std::shared_ptr<Engine>& engine, int regime) {
    const double speed = run.read_value(speed_id(regime), positive);
    const double omega = angular_speed(speed);

    ForceExtremes extremes;
    for (int cylinder = 1; cylinder <= engine->mechanism.layout.cylinders; ++cylinder) {
        write_forces(run, engine, regime, cylinder, omega, extremes);
    }
    write_extremes(run, regime, extremes);
    return {speed, write_centrifugal_forces(run, *engine, regime, omega), extremes};
}

void dynamics(Run& run) {
    check_cylinder_count(run);
    const Layout layout = read_layout(run, most_cylinders);
    const Mechanism mechanism = run.read(inputs, {.layout = layout});
    const auto deviations = choose_deviations(run, layout.cylinders);

    // Held until the commit computes the forces again.
    const auto engine = std::make_shared<Engine>(
        mechanism, deviations ? split_masses(mechanism, *deviations) : nominal_masses(mechanism));
    add_kinematics(*engine, read_firing_angles(run, layout.cylinders));
    write_each(run, "MJ0001", engine->masses.cylinders, &CylinderMasses::reciprocating);
    const PerCylinder rotating = write_each(run, "MR0001", engine->masses.rotating, std::identity());

    Report& report = run.report();
    for (int regime = 1; regime <= regime_count; ++regime) {
        if (!read_calculated_curve(run, pressure_id(regime, 1))) continue;
        const RegimeForces forces = calculate_regime(run, engine, regime);
        if (report.empty()) {
            write_nominal_masses(run, mechanism);
            report_mechanism(report, mechanism, forces.speed);
            if (deviations) report_scattered_masses(report, layout, engine->masses, rotating);
        }
        report_forces(report, mechanism, forces);
        if (deviations) report_scattered_forces(report, layout, forces.centrifugal);
    }
}

}  // namespace
}  // namespace enginecalc::crank

int main(int argc, char** argv) {
    return enginecalc::run_calculation("dynamics", enginecalc::crank::dynamics, argc, argv);
}
