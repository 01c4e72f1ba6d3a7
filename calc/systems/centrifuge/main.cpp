/*
 * Runs the centrifuge calculation: the inputs are read through their bindings, steady_rotation
 * solves the torque balance, and the outcome is stored and printed. A rotor that the jets cannot
 * start is refused before anything is stored.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/centrifuge/tables.hpp"

namespace enginecalc::systems {
namespace {

// The bounds guard the divisions in steady_rotation, which divides by the jet contraction, the
// discharge factor, the nozzle area and 1 - ψ.
constexpr Binding<CentrifugeInput> inputs[] = {
    {"FA0009", &CentrifugeInput::circulating_flow, positive},
    {"CD0003", &CentrifugeInput::oil_density, positive},
    {"FC0001", &CentrifugeInput::jet_contraction, positive},
    {"FC0002", &CentrifugeInput::nozzle_diameter, positive},
    {"FC0003", &CentrifugeInput::nozzle_radius, positive},
    {"FC0004", &CentrifugeInput::starting_torque, non_negative},
    {"FC0005", &CentrifugeInput::torque_slope, non_negative},
    {"FC0006", &CentrifugeInput::axle_radius, non_negative},
    {"FC0007", &CentrifugeInput::discharge_factor, positive},
    {"FC0008", &CentrifugeInput::loss_factor, from_until(0, 1)},
    {"FC0009", &CentrifugeInput::flow_share, positive},
};

constexpr Binding<Centrifuge> results[] = {
    {"FC0010", &Centrifuge::delivery},       {"FC0011", &Centrifuge::nozzle_area}, {"FC0012", &Centrifuge::speed},
    {"FC0013", &Centrifuge::inlet_pressure}, {"FC0014", &Centrifuge::power},
};

void centrifuge(Run& run) {
    const CentrifugeInput in = run.read(inputs);
    run.linger();
    const Centrifuge out = steady_rotation(in);
    // The speed is negative when the starting torque exceeds the jets' torque at rest; equality
    // gives 0 and is accepted.
    if (out.speed < 0) {
        refuse_member(inputs, in, &CentrifugeInput::starting_torque,
                      "момент сопротивления не больше реактивного момента струй");
    }
    run.write(results, out);
    report_centrifuge(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("centrifuge", enginecalc::systems::centrifuge, argc, argv);
}
