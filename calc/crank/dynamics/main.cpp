#include "calc/crank/dynamics/deviations.hpp"
#include "calc/crank/dynamics/tables.hpp"
#include "calc/crank/project.hpp"
#include "calc/frame/calculation.hpp"
#include "calc/frame/firing_order.hpp"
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

constexpr std::pair<std::string_view, Curve CylinderForces::*> force_families[] = {
    {"PGZ", &CylinderForces::gas},    {"PJ0", &CylinderForces::inertia},    {"PSM", &CylinderForces::total},
    {"N00", &CylinderForces::side},   {"S00", &CylinderForces::rod},        {"T00", &CylinderForces::tangential},
    {"K00", &CylinderForces::radial}, {"KS0", &CylinderForces::pin_radial},
};

/// What all regimes share.
struct Engine {
    Mechanism mechanism;
    Masses masses;
    std::vector<Kinematics> kinematics;  ///< of each cylinder
};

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

/// `first_pressure` is that of cylinder 1.
RegimeForces calculate_regime(Run& run, const Engine& engine, int regime, const Curve& first_pressure) {
    const double speed = run.read_value(speed_id(regime), positive);
    const double omega = angular_speed(speed);
    const int cylinders = engine.mechanism.layout.cylinders;

    ForceExtremes extremes;
    for (int cylinder = 1; cylinder <= cylinders; ++cylinder) {
        const Curve pressure = cylinder == 1 ? first_pressure : run.read_array(pressure_id(regime, cylinder));
        const CylinderForces forces = cylinder_forces(engine.mechanism, engine.masses.cylinders[cylinder - 1],
                                                      engine.kinematics[cylinder - 1], pressure, omega, extremes);
        for (const auto& [family, curve] : force_families) {
            run.write_array(force_id(family, regime, cylinder), forces.*curve);
        }
        if (cylinder == cylinders) run.write_array(numbered("J00%d00", regime), forces.acceleration);
    }
    write_extremes(run, regime, extremes);
    return {speed, write_centrifugal_forces(run, engine, regime, omega), extremes};
}

void dynamics(Run& run) {
    check_cylinder_count(run);
    const Layout layout = read_layout(run, most_cylinders);
    const Mechanism mechanism = run.read(inputs, {.layout = layout});
    const auto deviations = choose_deviations(run, layout.cylinders);

    Engine engine{mechanism, deviations ? split_masses(mechanism, *deviations) : nominal_masses(mechanism)};
    engine.kinematics.reserve(layout.cylinders);
    for (double angle : read_firing_angles(run, layout.cylinders)) {
        engine.kinematics.push_back(kinematics_of(mechanism, angle));
    }
    write_each(run, "MJ0001", engine.masses.cylinders, &CylinderMasses::reciprocating);
    const PerCylinder rotating = write_each(run, "MR0001", engine.masses.rotating, std::identity());

    Report& report = run.report();
    for (int regime = 1; regime <= regime_count; ++regime) {
        const auto first_pressure = read_calculated_curve(run, pressure_id(regime, 1));
        if (!first_pressure) continue;
        const RegimeForces forces = calculate_regime(run, engine, regime, *first_pressure);
        if (report.empty()) {
            write_nominal_masses(run, mechanism);
            report_mechanism(report, mechanism, forces.speed);
            if (deviations) report_scattered_masses(report, layout, engine.masses, rotating);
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
