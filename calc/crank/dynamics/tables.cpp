/*
 * Prints the inputs, masses and forces of the dynamic calculation as boxed tables. Each public
 * function opens a box, adds its rows and closes the box again, so a new row has to go between
 * those two calls. The nominal and the per-cylinder tables share the row helpers, which keeps
 * their wording and units alike. Forces arrive in kN and are converted to N as they are printed.
 * Values of a cylinder are found by its own index, values of a crank through the layout's
 * `crank_of`.
 */
#include "calc/crank/dynamics/tables.hpp"

#include "calc/crank/shared_tables.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

// Gives both per-cylinder tables, that of the masses and that of the forces, the same title; the
// caller closes the box.
void open_scatter_box(Report& report) {
    open_box(report, "│               Расчет с учетом нарушений технологии                │");
}

// `index` counts from 0 and the printed number from 1. The value column stays blank, 11 characters
// wide like the cells of the rows below it.
void report_cylinder_heading(Report& report, int index) {
    report.line("│%-55s│           │", format("  %d - ый цилиндр", index + 1));
}

// `rotating` comes separately because it belongs to a crank, which several cylinders may share,
// while `masses` belongs to one cylinder. The value cell is 2 + 7 + 2 = 11 characters wide; a
// changed format must keep that sum or the right border shifts.
void report_masses(Report& report, const CylinderMasses& masses, double rotating) {
    report.line("│Масса шатуна, отнесенная к поршню ........... mшп [кг] │  %7.4f  │", masses.rod_at_piston);
    report.line("│Масса шатуна, отнесенная к кривошипу ........ mшк [кг] │  %7.4f  │", masses.rod_at_crank);
    report.line("│Масса с возвратно - поступат. движением ...... mj [кг] │  %7.4f  │", masses.reciprocating);
    report.line("│Масса с вращательным движением ............... mr [кг] │  %7.4f  │", rotating);
}

// Both arrays are indexed by cylinder here, unlike `total`, which is indexed by crank.
void report_centrifugal(Report& report, const CentrifugalForces& forces, int index) {
    report.line("│Центробежная сила от массы  mшк .............. Krш [Н] │%9.1f  │", kn_to_n(forces.big_end[index]));
    report.line("│Центробежная сила от массы  mк ............... Krк [Н] │%9.1f  │", kn_to_n(forces.crank[index]));
}

// The signs are kept, so a minimum is the lowest signed value and not the smallest magnitude. A
// maximum of 12.5 kN prints as 12500.0.
void report_extremes(Report& report, const ForceExtremes& of) {
    report.line("│Максимальное значен.силы давления газов .... Pгmax [Н] │%9.1f  │", kn_to_n(of.gas.max));
    report.line("│Минимальное  значен.силы давления газов .... Pгmin [Н] │%9.1f  │", kn_to_n(of.gas.min));
    report.line("│Максимальное значение силы инерции Pj ...... Pjmax [Н] │%9.1f  │", kn_to_n(of.inertia.max));
    report.line("│Минимальное  значение силы инерции Pj ...... Pjmin [Н] │%9.1f  │", kn_to_n(of.inertia.min));
    report.line("│Максимальное значение боковой силы N ........ Nmax [Н] │%9.1f  │", kn_to_n(of.side.max));
    report.line("│Минимальное  значение боковой силы N ........ Nmin [Н] │%9.1f  │", kn_to_n(of.side.min));
    report.line("│Максимальное значение нормальной силы K ..... Kmax [Н] │%9.1f  │", kn_to_n(of.radial.max));
    report.line("│Минимальное  значение нормальной силы K ..... Kmin [Н] │%9.1f  │", kn_to_n(of.radial.min));
    report.line("│Максимальное знач.тангенциальной силы T ..... Tmax [Н] │%9.1f  │", kn_to_n(of.tangential.max));
    report.line("│Минимальное  знач.тангенциальной силы T ..... Tmin [Н] │%9.1f  │", kn_to_n(of.tangential.min));
}

}  // namespace

// The values are printed in the units in which `Mechanism` holds them, without conversion; the
// share of the rod is a fraction, not a percentage.
void report_mechanism(Report& report, const Mechanism& mechanism, double speed) {
    open_box(report, "│               Динамический расчет, исходные данные                │");
    report_layout(report, mechanism.layout);
    report.line("│Частота вращения коленчат. вала............ nн [1/мин] │  %6.1f   │", speed);
    report.line("│Ход поршня .................................... S [мм] │  %6.2f   │", mechanism.stroke);
    report.line("│Диаметр цилиндра .............................. D [мм] │  %6.2f   │", mechanism.bore);
    report.line("│Дезаксаж (cмещен.осей к.в. и порш.) ........... a [мм] │  %6.2f   │", mechanism.offset);
    report.line("│Отношение радиуса к длине шатуна (r/lш) ........ @ [-] │  %6.4f   │", mechanism.rod_ratio);
    report.line("│Атмосферное давление ........................ po [МПа] │  %6.3f   │", mechanism.ambient_pressure);
    report.line("│Масса поршневой группы ....................... mпг[кг] │  %6.3f   │", mechanism.piston_mass);
    report.line("│Масса шатунной группы ........................ mш [кг] │  %6.3f   │", mechanism.rod_mass);
    report.line("│Масса неуравновешенной части кривошипа ....... mк [кг] │  %6.3f   │", mechanism.crank_mass);
    report.line("│Коэффициент разнесения масс шатуна ........ lшк/lш [-] │  %6.4f   │", mechanism.piston_share);
    close_box(report);
}

void report_scattered_masses(Report& report, Layout layout, const Masses& masses, const PerCylinder& rotating) {
    open_scatter_box(report);
    for (int index = 0; index < layout.cylinders; ++index) {
        report_cylinder_heading(report, index);
        // The rotating mass is taken from the argument, not from `masses.rotating`. Cylinders on
        // one crank therefore repeat the same figure. `masses.cylinders` needs an element for each
        // cylinder of the layout, as the index is not checked.
        report_masses(report, masses.cylinders[index], rotating[layout.crank_of(index)]);
    }
    close_box(report);
}

void report_forces(Report& report, const Mechanism& mechanism, const RegimeForces& forces) {
    // The masses are worked out afresh from the drawing, so this table shows no deviations
    // whatever the forces were calculated with.
    const Masses nominal = nominal_masses(mechanism);
    open_box(report, "│               Динамический расчет, результаты расчета             │");
    report.line("│Угловая частота вращения коленчатого вала . wн [рад/с] │ %8.1f  │", angular_speed(forces.speed));
    report.line("│Радиус кривошипа .............................. r [мм] │ %8.1f  │", mechanism.crank_radius());
    report.line("│Площадь поршня ............................. Fп [мм^2] │ %8.1f  │", circle_area(mechanism.bore));
    // Without deviations all cylinders have equal masses, so the first stands for the rest. The
    // layout needs at least one cylinder, since `front()` of an empty vector is undefined.
    report_masses(report, nominal.cylinders.front(), nominal.rotating.front());
    report_centrifugal(report, forces.centrifugal, 0);
    report_extremes(report, forces.extremes);
    close_box(report);
}

void report_scattered_forces(Report& report, Layout layout, const CentrifugalForces& forces) {
    open_scatter_box(report);
    for (int index = 0; index < layout.cylinders; ++index) {
        report_cylinder_heading(report, index);
        report_centrifugal(report, forces, index);
        // `total` has its values by crank: using the cylinder's index here would read the wrong
        // element for the second bank of a V.
        const float total = forces.total[layout.crank_of(index)];
        report.line("│Полная центробежная сила ...................... Kr [Н] │%9.1f  │", kn_to_n(total));
    }
    close_box(report);
}

}  // namespace enginecalc::crank
