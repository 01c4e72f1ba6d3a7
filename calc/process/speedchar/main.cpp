/*
 * Runs the speed characteristic as a program: it reads the rated engine and its regime speeds from
 * the project, computes the points, writes them back and prints the report. The binding tables tie
 * project identifiers to struct members, so a new scalar input or result series needs a row there.
 * The speeds are read apart, as they fill an array.
 */
#include "calc/frame/calculation.hpp"
#include "calc/process/speedchar/tables.hpp"

namespace enginecalc::process {
namespace {

// The checks guard the divisors: charge density and displacement must be positive, and power must
// not be zero because the adaptability divides by the rated torque.
constexpr Binding<RatedEngine> inputs[] = {
    {"AA0001", &RatedEngine::fuel_kind, fuel_kinds},
    {"AB0005", &RatedEngine::strokes, four_strokes},
    {"AB0023", &RatedEngine::charge_density, positive},
    {"AB0013", &RatedEngine::excess_air},
    {"AB0012", &RatedEngine::stoichiometric_air},
    {"AB0025", &RatedEngine::displacement, positive},
    {"BA0069", &RatedEngine::power, non_zero},
    {"BA0075", &RatedEngine::consumption},
    {"AB0017", &RatedEngine::loss_constant},
    {"AB0018", &RatedEngine::loss_slope},
    {"AB0026", &RatedEngine::stroke},
    {"BB0022", &RatedEngine::power_constant},
    {"BB0023", &RatedEngine::power_slope},
    {"BB0024", &RatedEngine::consumption_constant},
    {"BB0025", &RatedEngine::consumption_slope},
};

/// Each is an array over the regimes.
constexpr Binding<FullLoadPoint> series[] = {
    {"BB0001", &FullLoadPoint::speed},
    {"BB0002", &FullLoadPoint::loss_pressure},
    {"BB0003", &FullLoadPoint::effective_pressure},
    {"BB0004", &FullLoadPoint::indicated_pressure},
    {"BB0005", &FullLoadPoint::power},
    {"BB0006", &FullLoadPoint::effective_torque},
    {"BB0007", &FullLoadPoint::indicated_torque},
    {"BB0008", &FullLoadPoint::consumption},
    {"BB0009", &FullLoadPoint::fuel_flow},
    {"BB0010", &FullLoadPoint::volumetric_efficiency},
};

void speedchar(Run& run) {
    RatedEngine in = run.read(inputs);
    // Identifiers count regimes from 1, in step with the array. Each speed must be positive, since
    // the pressure formula divides by it.
    for (int regime = 1; double& speed : in.speeds) speed = run.read_value(speed_id(regime++), positive);
    // At the rated speed x is 1, so the power factor is c1 + c2 − 1. Comparing as float also
    // catches sums a rounding error away from 1, such as 1.00000001.
    if (static_cast<float>(in.power_constant + in.power_slope) == 1) {
        refuse_member(inputs, in, &RatedEngine::power_slope,
                      "значение, при котором c1 + c2 не равно 1 (иначе номинальный момент равен нулю)");
    }

    const SpeedCharacteristic out = spread_over_speeds(in);
    // The project holds these choices too, though no formula depends on them.
    run.keep("AA0005");
    run.keep("AA0008");
    run.write_value("BB0021", out.adaptability);
    for (const auto& binding : series) {
        // The points hold all quantities of one regime, while the project wants one quantity over
        // all regimes, so each binding gathers its own column. The excess air has no binding and
        // goes to the report alone.
        std::vector<float> values;
        for (const FullLoadPoint& point : out.points) values.push_back(binding.get(point));
        run.write_array(binding.id, values);
    }
    report_speed_characteristic(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::process

int main(int argc, char** argv) {
    return enginecalc::run_calculation("speedchar", enginecalc::process::speedchar, argc, argv);
}
