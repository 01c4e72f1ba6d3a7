/*
 * Runs the balancing as a calculation on a project: it reads the shaft and the design by their
 * identifiers, balances the crank train, stores the curves and counterweights and writes the
 * report. The binding tables pair identifiers with fields, and those of the counterweights serve
 * for reading and for writing back. The crank angles must be settled before the design is
 * balanced, and the overturning and manufacturing parts are worked out only where they apply.
 */
#include <numeric>

#include "calc/crank/balance/tables.hpp"
#include "calc/crank/project.hpp"
#include "calc/frame/calculation.hpp"
#include "calc/frame/firing_order.hpp"

namespace enginecalc::crank {
namespace {

// The web distance may be 0 here; `read_plan` sets a tighter bound for the methods that need it.
constexpr Binding<Crankshaft> crankshaft_inputs[] = {
    {"AB0004", &Crankshaft::speed, positive},
    {"AB0026", &Crankshaft::stroke, positive},
    {"DK0015", &Crankshaft::pitch, positive},
    {"DA0105", &Crankshaft::rotating_mass},
    {"DA0104", &Crankshaft::reciprocating_mass},
    {"BC0015", &Crankshaft::rod_ratio, from_until(0, 1)},
    {"DA0154", &Crankshaft::bank_angle},
    {"DA0200", &Crankshaft::bank_offset},
    {"HA0002", &Crankshaft::firing_step},
    {"HA0010", &Crankshaft::pin_angle},
    {"HB0031", &Crankshaft::web_distance, non_negative},
};

std::array<Binding<BalancerShafts>, 7> balancer_shafts(int order) {
    // The second digit from the right tells the order: number 3 of the second order is HU0113.
    const auto id = [&](int number) { return numbered("HU01%d%d", order - 1, number); };
    return {{
        {id(0), &BalancerShafts::method},
        {id(1), &BalancerShafts::radius, non_negative},
        {id(2), &BalancerShafts::span, non_negative},
        {id(3), &BalancerShafts::vertical},
        {id(4), &BalancerShafts::horizontal},
        {id(5), &BalancerShafts::sense_1},
        {id(6), &BalancerShafts::sense_2},
    }};
}

using CounterweightBindings = std::array<Binding<Counterweight>, 4>;

// A radius or distance of 0 is let through because it stands for the usual one.
constexpr CounterweightBindings front_weight{{
    {"HU0090", &Counterweight::mass},
    {"HU0091", &Counterweight::radius, non_negative},
    {"HU0092", &Counterweight::distance, non_negative},
    {"HU0093", &Counterweight::angle},
}};

constexpr CounterweightBindings rear_weight{{
    {"HU0094", &Counterweight::mass},
    {"HU0095", &Counterweight::radius, non_negative},
    {"HU0096", &Counterweight::distance, non_negative},
    {"HU0097", &Counterweight::angle},
}};

/// Webs count from 1.
CounterweightBindings web_weight(int web) {
    // Web 3 has its mass in HU0013, its distance in HU0053 and its angle in HU0073.
    return {{
        {numbered("HU%04d", 10 + web), &Counterweight::mass},
        {counterweight_radius_id(web), &Counterweight::radius},
        {numbered("HU%04d", 50 + web), &Counterweight::distance},
        {numbered("HU%04d", 70 + web), &Counterweight::angle},
    }};
}

/// As stored, or derived from the firing order and then stored.
std::vector<float> choose_crank_angles(Run& run, const Crankshaft& shaft) {
    constexpr float as_stored = 2;
    // Any other value has the angles derived anew, and the stored ones overwritten.
    if (run.read_value("HU0003") == as_stored) return read_crank_angles(run, shaft.cranks());
    const auto angles = crank_angles_from_firing(shaft, read_firing_angles(run, shaft.layout.cylinders));
    // Crank 1 is left out because the angles are counted from it.
    for (int crank = 2; crank <= shaft.cranks(); ++crank) run.write_value(crank_angle_id(crank), angles[crank - 1]);
    return angles;
}

CounterweightPlan read_plan(Run& run, const Crankshaft& shaft) {
    // Converting a float that does not fit an int is undefined, so the value is first brought into
    // a range that a 32-bit int can hold.
    const float method = std::clamp(run.read_value("HU0001"), -1e9F, 1e9F);
    CounterweightPlan plan{static_cast<Method>(static_cast<int>(method)), run.read_value("HU0002", non_negative)};
    if (plan.method == Method::as_given) {
        // Two webs to a crank, so a shaft with 4 cranks has webs 1 to 8. The other methods do not
        // read these values.
        for (int web = 1; web <= 2 * shaft.cranks(); ++web) plan.given.push_back(run.read(web_weight(web)));
    }
    // The bound matters most for a single crank: with a pitch of 120 the length is 120 too, and
    // the distance must stay below 60. From two cranks on, half the length is at least the pitch,
    // so the pitch is the bound.
    if (plan.method == Method::end_webs || plan.method == Method::half_of_webs) {
        // These counterweights work as couples, and need an arm.
        require(identifier_of(crankshaft_inputs, &Crankshaft::web_distance), shaft.web_distance,
                below(std::min(shaft.pitch, shaft.length() / 2)));
    }
    return plan;
}

BalanceDesign read_design(Run& run, const Crankshaft& shaft) {
    // The outside weights are read whether or not they are fitted; only a 2 in HU0007 marks them
    // as fitted.
    return {.counterweights = read_plan(run, shaft),
            .external = {run.read_value("HU0007") == 2, run.read(front_weight), run.read(rear_weight)},
            .first_order = run.read(balancer_shafts(1)),
            .second_order = run.read(balancer_shafts(2))};
}

void write_curve(Run& run, Identifier id, const TurnCurve& curve) {
    run.write_array(id, std::vector<float>(curve.begin(), curve.end()));
}

/// The angles at which the curves are computed, 0° to 359°.
void write_abscissa(Run& run) {
    TurnCurve angles;
    std::iota(angles.begin(), angles.end(), 0);
    write_curve(run, "ARGO03", angles);
}

/// The numbers of the force curves; each one's moment curve comes next.
enum class Traced { unbalanced = 1, balancing = 3, remaining = 5, manufacturing = 7 };

void write_curves(Run& run, int order, Traced traced, const LoadCurves& curves) {
    // For the remaining loads of the second order the force goes to UPJ015 and the moment to
    // UPJ016.
    const int number = static_cast<int>(traced);
    write_curve(run, numbered("UPJ0%d%d", order - 1, number), curves.force);
    write_curve(run, numbered("UPJ0%d%d", order - 1, number + 1), curves.moment);
}

void write_harmonic(Run& run, const Harmonic& harmonic) {
    write_curves(run, harmonic.order, Traced::unbalanced, harmonic.unbalanced_curves);
    // Without balancer shafts there is nothing to set against the unbalanced loads, and the other
    // two pairs of curves are not written.
    if (!harmonic.shafts.wanted()) return;
    write_curves(run, harmonic.order, Traced::balancing, harmonic.balancing_curves);
    write_curves(run, harmonic.order, Traced::remaining, harmonic.remaining_curves);
}

/// One by one with their angles from crank 1, and as arrays with the angles from their own cranks.
void write_counterweights(Run& run, const Crankshaft& shaft, const Balance& balance) {
    // Read before they are written, so that places beyond the webs of this shaft keep what was
    // stored. The forces start from 0 instead.
    auto masses = run.read_array<PerWeb>(counterweight_masses_id);
    auto angles = run.read_array<PerWeb>(counterweight_angles_id);
    PerWeb forces{};
    for (int web = 0; const Counterweight& weight : balance.rotating.weights) {
        masses[web] = weight.mass;
        // Webs 4 and 5 both belong to crank 2, counted from 0. If that crank stands at 240° and
        // the weight at 300°, the array gets 60°.
        angles[web] = within_turn(weight.angle - shaft.crank_angles[web / 2]);
        forces[web] = weight.force(shaft);
        // The count goes up only here, after the arrays have used it: they count webs from 0, the
        // identifiers from 1.
        run.write(web_weight(++web), weight);
    }
    run.write_array(counterweight_masses_id, masses);
    run.write_array(counterweight_angles_id, angles);
    run.write_array("HU0005", forces);
    // These carry the defaults already filled in, so for fitted weights a stored radius of 0 is
    // replaced by the crank radius.
    run.write(front_weight, balance.external.front);
    run.write(rear_weight, balance.external.rear);
}

std::optional<OverturningMoment> calculate_overturning(Run& run, Layout layout, const Balance& balance) {
    // Checked before the torque is read, so an engine whose shafts do not rock it does not need
    // that curve.
    if (!rocks_engine(balance.first.shafts) && !rocks_engine(balance.second.shafts)) return std::nullopt;
    const Curve torque = run.read_array(engine_torque_id(layout, rated_regime));
    const OverturningMoment moment = overturning_moment(torque, balance.first, balance.second);
    run.write_array("MOPR01", moment.reaction);
    run.write_array("MOPR02", moment.first_order);
    run.write_array("MOPR03", moment.second_order);
    run.write_array("MOPR04", moment.total);
    return moment;
}

std::optional<ManufacturingImbalance> calculate_manufacturing(Run& run, const Crankshaft& shaft) {
    // The masses of the single cylinders are read only when a scatter has been chosen.
    if (read_scatter(run) == Scatter::none) return std::nullopt;
    const auto reciprocating = run.read_array<PerCylinder>("MJ0001");
    const auto imbalance = manufacturing_imbalance(shaft, reciprocating, run.read_array<PerCylinder>("MR0001"));
    for (int order = 1; const Resultant& resultant : {imbalance.first_order, imbalance.second_order}) {
        LoadCurves curves;
        curves.add(as_printed(resultant), order);
        // `order` goes up after both uses in this pass: the first pass writes UPJ007 and UPJ008,
        // the second UPJ017 and UPJ018.
        write_curves(run, order++, Traced::manufacturing, curves);
    }
    return imbalance;
}

void balance(Run& run) {
    // Two webs go with each crank, hence the half. The crank angles are still empty after this
    // line, since deriving them takes the layout and the firing step read here.
    Crankshaft shaft = run.read(crankshaft_inputs, {.layout = read_layout(run, most_webs / 2)});
    shaft.crank_angles = choose_crank_angles(run, shaft);
    const Balance result = balance_crank_train(shaft, read_design(run, shaft));

    write_abscissa(run);
    write_harmonic(run, result.first);
    write_harmonic(run, result.second);
    // Needs the crank angles in `shaft`, to turn the angle of each weight into one from its own
    // crank.
    write_counterweights(run, shaft, result);

    report_balance(run.report(), shaft, result);
    report_reciprocating(run.report(), shaft, result);
    // The curves are stored while the argument is worked out; an empty result still goes to the
    // report.
    report_overturning(run.report(), calculate_overturning(run, shaft.layout, result));
    report_manufacturing(run.report(), calculate_manufacturing(run, shaft));
}

}  // namespace
}  // namespace enginecalc::crank

int main(int argc, char** argv) {
    return enginecalc::run_calculation("balance", enginecalc::crank::balance, argc, argv);
}
