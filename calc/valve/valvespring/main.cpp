/*
 * Runs the valve spring calculation: reads the duty and both spring designs, calculates the pair,
 * stores the results and prints them. Tables of bindings tie identifiers to structure members, so
 * reading, writing and refusing a value all go through the same pairs. The check for rising forces
 * stands between the calculation and the storing, because it needs calculated values and must come
 * before any of them is written.
 */
#include <cmath>

#include "calc/frame/calculation.hpp"
#include "calc/valve/valvespring/tables.hpp"
#include "platform/text.hpp"

namespace enginecalc::valve {
namespace {

// The number is padded to four digits, so 10 becomes EE0010.
Identifier spring_id(int number) {
    return numbered("EE%04d", number);
}

constexpr Binding<SpringDuty> duty_inputs[] = {
    {"ED0002", &SpringDuty::lift, non_negative}, {"ED0019", &SpringDuty::head_diameter},
    {"ED0135", &SpringDuty::moving_mass},        {"AB0004", &SpringDuty::rated_speed},
    {"BA0595", &SpringDuty::idle_speed},         {"EE0003", &SpringDuty::acceleration},
    {"EE0004", &SpringDuty::throat_diameter},    {"EE0005", &SpringDuty::port_pressure},
    {"EE0006", &SpringDuty::cylinder_pressure},  {"EE0007", &SpringDuty::outer_force},
};

// The preload has an identifier of its own because it lies outside the row: the outer spring takes
// EE0008 and EE0010 to EE0013, the inner EE0009 and EE0014 to EE0017.
std::vector<Binding<SpringDesign>> design_inputs(Identifier preload, int first) {
    return {{preload, &SpringDesign::preload},
            {spring_id(first), &SpringDesign::coil_gap},
            {spring_id(first + 1), &SpringDesign::closure_factor},
            {spring_id(first + 2), &SpringDesign::yield_stress},
            {spring_id(first + 3), &SpringDesign::shear_modulus}};
}

const auto outer_inputs = design_inputs("EE0008", 10);
const auto inner_inputs = design_inputs("EE0009", 14);

// EE0026 is absent because it belongs to the inner spring alone and is written separately.
constexpr Binding<ValveSprings> pair_results[] = {
    {"EE0018", &ValveSprings::inertia_force},
    {"EE0019", &ValveSprings::gas_force},
    {"EE0020", &ValveSprings::open_force},
    {"EE0021", &ValveSprings::gas_force},
    {"EE0022", &ValveSprings::reserve},
    {"EE0023", &ValveSprings::closed_deflection},
    {"EE0024", &ValveSprings::open_deflection},
    {"EE0025", &ValveSprings::rate},
    {"EE0027", &ValveSprings::outer_open_share},
    {"EE0028", &ValveSprings::preload},
    {"EE0029", &ValveSprings::outer_preload_share},
    {"EE0078", &ValveSprings::frequency_ratio},
};

/// The deflections of the two springs alternate from `first_deflection` on; the rest lie in a row from `first`.
std::vector<Binding<Spring>> spring_results(Identifier rate, int first_deflection, int first) {
    std::vector<Binding<Spring>> bindings{{rate, &Spring::rate},
                                          {spring_id(first_deflection), &Spring::open_deflection},
                                          {spring_id(first_deflection + 2), &Spring::closed_deflection}};
    // The order here fixes the identifiers. The 21 members take EE0036 to EE0056 for the outer
    // spring and EE0057 to EE0077 for the inner, with EE0078 already in use after them, so one
    // more member would collide.
    constexpr double Spring::*in_a_row[] = {
        &Spring::open_stress,     &Spring::closed_stress, &Spring::stress_amplitude, &Spring::mean_stress,
        &Spring::safety_factor,   &Spring::shape_factor,  &Spring::mean_diameter,    &Spring::inner_diameter,
        &Spring::outer_diameter,  &Spring::wire,          &Spring::working_coils,    &Spring::total_coils,
        &Spring::free_pitch,      &Spring::free_length,   &Spring::open_pitch,       &Spring::open_length,
        &Spring::closed_pitch,    &Spring::closed_length, &Spring::solid_length,     &Spring::wire_length,
        &Spring::frequency_ratio,
    };
    for (auto member : in_a_row) bindings.push_back({spring_id(first++), member});
    return bindings;
}

SpringDuty load_inputs(Run& run) {
    constexpr Limit enough_coils = above(2);
    SpringDuty in = run.read(duty_inputs);
    in.choices = read_design_choices(run);
    // The read replaces the whole design, so the winding must be assigned after it.
    in.outer = run.read(outer_inputs);
    in.outer.winding = read_winding(run, SpringPlace::outer, enough_coils);
    in.inner = run.read(inner_inputs);
    // The choices must be read by now: without an inner spring its winding is not held to the
    // limit on coils.
    in.inner.winding = read_winding(run, SpringPlace::inner, in.choices.has_inner_spring() ? enough_coils : any_number);
    return in;
}

/// A spring that weakens as the valve opens has no natural frequency.
void require_rising_forces(const SpringDuty& in, const ValveSprings& out) {
    // A frequency ratio that is not a number is the sign that the forces do not rise. The outer
    // spring's force at full opening is an input, so its preload can be checked against it
    // directly.
    if (std::isnan(out.outer.frequency_ratio)) {
        refuse_member(outer_inputs, in.outer, &SpringDesign::preload,
                      "не более " + number_text(in.outer_force) + " (сила пружины при открытом клапане)");
    }
    if (std::isnan(out.frequency_ratio)) {
        // Inertia force is mass times acceleration, so with no moving mass a larger acceleration
        // would not help and the mass is named instead.
        refuse_member(duty_inputs, in, in.moving_mass > 0 ? &SpringDuty::acceleration : &SpringDuty::moving_mass,
                      "значение, при котором потребная сила пружин (сейчас " + number_text(out.open_force) +
                          " Н) не меньше их затяжки " + number_text(out.preload) + " Н");
    }
    if (std::isnan(out.inner.frequency_ratio)) {
        // The inner spring carries what the outer leaves. If 600 N are needed and the inner
        // preload is 100 N, the outer may take at most 500 N.
        refuse_member(duty_inputs, in, &SpringDuty::outer_force,
                      "не более " + number_text(out.open_force - in.inner.preload) +
                          " (потребная сила пружин за вычетом затяжки внутренней)");
    }
}

void store_results(Run& run, const ValveSprings& out) {
    run.write(pair_results, out);
    // Only the inner spring's open force is stored, as the outer's was given as an input.
    run.write_value("EE0026", out.inner.open_force);
    run.write(spring_results("EE0030", 32, 36), out.outer);
    run.write(spring_results("EE0031", 33, 57), out.inner);
}

void valvespring(Run& run) {
    const SpringDuty in = load_inputs(run);
    const ValveSprings out = calc_valve_springs(in);
    require_rising_forces(in, out);
    store_results(run, out);
    report_valve_springs(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::valve

// The value returned by the run becomes the exit status of the program.
int main(int argc, char** argv) {
    return enginecalc::run_calculation("valvespring", enginecalc::valve::valvespring, argc, argv);
}
