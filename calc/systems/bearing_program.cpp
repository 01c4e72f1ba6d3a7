/*
 * Runs one bearing check from reading to report, with BearingKind deciding which identifiers and
 * labels apply. The binding tables tie project identifiers to struct members, and serve both for
 * the transfer of values and for naming the offending one in a refusal. check_bearing reads the
 * inputs, settles the viscosity, has oil_film compute the film, and stores and prints it only if
 * neither eccentricity reaches 1.
 */
#include "calc/systems/bearing_program.hpp"

#include <cmath>

#include "calc/frame/families.hpp"
#include "calc/frame/layout.hpp"
#include "calc/systems/oil_grades.hpp"

namespace enginecalc::systems {
namespace {

// Series 1 and number 6 give CD0106; the number is padded to two digits.
Identifier own_id(const BearingKind& kind, int number) {
    return numbered("CD0%d%02d", kind.series, number);
}

// The identifiers spelled out here do not depend on the kind, so both bearings share those values.
std::vector<Binding<Bearing>> name_input(const BearingKind& kind) {
    return {
        {kind.diameter, &Bearing::diameter, positive},
        {kind.journal_length, &Bearing::journal_length},
        {own_id(kind, 6), &Bearing::film_temperature},
        {"CD0005", &Bearing::inlet_temperature},
        {own_id(kind, 1), &Bearing::relative_clearance, positive},
        {"CD0000", &Bearing::oil_type},
        {own_id(kind, 2), &Bearing::feed_pressure, non_negative},
        {"CD0003", &Bearing::oil_density, positive},
        {"CD0004", &Bearing::oil_heat_capacity, positive},
        {own_id(kind, 27), &Bearing::length, positive},
        {own_id(kind, 29), &Bearing::shell_roughness, non_negative},
        {own_id(kind, 30), &Bearing::shaft_roughness, non_negative},
    };
}

// Number 12, the viscosity, can also act as an input: film_viscosity looks its identifier up here
// when the oil has no fit. Inputs and outputs share one numbering, so a new entry needs a number
// that name_input leaves free.
std::vector<Binding<OilFilm>> name_output(const BearingKind& kind) {
    return {
        {own_id(kind, 7), &OilFilm::mean_pressure},      {own_id(kind, 8), &OilFilm::loop_pressure},
        {own_id(kind, 9), &OilFilm::peak_pressure},      {own_id(kind, 10), &OilFilm::clearance},
        {own_id(kind, 11), &OilFilm::load_factor},       {own_id(kind, 12), &OilFilm::viscosity},
        {own_id(kind, 13), &OilFilm::eccentricity},      {own_id(kind, 14), &OilFilm::friction_factor},
        {own_id(kind, 15), &OilFilm::friction_heat},     {own_id(kind, 16), &OilFilm::feed_factor},
        {own_id(kind, 17), &OilFilm::end_flow_factor},   {own_id(kind, 18), &OilFilm::feed_flow_factor},
        {own_id(kind, 19), &OilFilm::oil_flow},          {own_id(kind, 20), &OilFilm::temperature_rise},
        {own_id(kind, 21), &OilFilm::removed_heat},      {own_id(kind, 23), &OilFilm::loop_load_factor},
        {own_id(kind, 24), &OilFilm::loop_eccentricity}, {own_id(kind, 25), &OilFilm::least_thickness},
        {own_id(kind, 26), &OilFilm::safety_factor},     {own_id(kind, 28), &OilFilm::heat_imbalance},
    };
}

/// Binds the speed and the loads of the regime and the journal that the project selects.
std::vector<Binding<JournalDuty>> selected_duty(Run& run, const BearingKind& kind) {
    // The layout comes first because its crank count limits the journal number below.
    const int cranks = read_layout(run, most_cylinders).cranks();
    const int regime = run.read_whole("CD0040", 1, regime_count);
    const int journal = run.read_whole("CD0041", 1, std::min(cranks, most_cranks));

    const auto load_id = [&](JournalValue value) { return journal_id(kind.load_family, regime, journal, value); };
    return {
        {speed_id(regime), &JournalDuty::speed, positive},
        {load_id(JournalValue::maximum), &JournalDuty::Rhhmax, positive},
        {load_id(JournalValue::mean), &JournalDuty::Rhhsr, positive},
        {load_id(JournalValue::loop_mean), &JournalDuty::Rhhsr1, positive},
    };
}

/// An oil that has no fit keeps the viscosity that the project holds.
double film_viscosity(Run& run, const BearingKind& kind, const Bearing& bearing) {
    const std::optional<double> fitted = polinom_mju(bearing.oil_type, bearing.film_temperature);
    if (!fitted) {
        const Identifier stored_id = identifier_of(name_output(kind), &OilFilm::viscosity);
        const float stored = run.read_value(stored_id);
        // A stored viscosity of zero or less counts as not set, and the refusal then names the oil
        // type as the value to change.
        if (stored > 0) return stored;
        refuse_member(name_input(kind), bearing, &Bearing::oil_type,
                      "тип масла от 0 до 11; для другого масла задайте вязкость " + stored_id.utf8() + " больше 0");
    }
    // A fitted viscosity that is infinite, NaN, zero or negative is blamed on the film
    // temperature. Nothing follows the refusal, so this function relies on refuse_member not
    // returning.
    if (std::isfinite(*fitted) && *fitted > 0) return *fitted;
    refuse_member(name_input(kind), bearing, &Bearing::film_temperature,
                  "температура, при которой вязкость этого масла больше 0");
}

}  // namespace

void check_bearing(Run& run, const BearingKind& kind) {
    const auto duty_inputs = selected_duty(run, kind);
    const auto inputs = name_input(kind);
    const Bearing bearing = run.read(inputs);
    const JournalDuty duty = run.read(duty_inputs);
    // Both roughnesses are bound as non_negative, so the sum is 0 only when each is 0; one rough
    // surface is enough to pass.
    if (bearing.shell_roughness + bearing.shaft_roughness == 0) {
        refuse_member(inputs, bearing, &Bearing::shaft_roughness, "число больше 0, если у подшипника нет неровностей");
    }
    run.linger();

    const OilFilm film = oil_film(bearing, duty, film_viscosity(run, kind, bearing));
    // The mean load is blamed first: if both eccentricities reach 1 the refusal names Rhhsr, and
    // Rhhsr1 only if the loop's eccentricity alone does.
    if (film.eccentricity >= 1 || film.loop_eccentricity >= 1) {
        refuse_member(duty_inputs, duty, film.eccentricity >= 1 ? &JournalDuty::Rhhsr : &JournalDuty::Rhhsr1,
                      "нагрузка, при которой эксцентриситет меньше 1; эта лежит за пределами аппроксимаций подшипника");
    }
    // Kept after the refusals, so that a rejected load does not overwrite the stored results.
    run.write(name_output(kind), film);
    report_bearing(run.report(), kind.labels, bearing, duty, film);
}

}  // namespace enginecalc::systems
