/*
 * Runs the initial sizing as a program: requirements are read from the project, passed once
 * through size_engine, and the results are written back and reported. The two binding tables hold
 * the whole link between project identifiers and struct members. No state outlives the run
 * function.
 */
#include "calc/frame/calculation.hpp"
#include "calc/process/techspec/tables.hpp"

namespace enginecalc::process {
namespace {

// Most values marked positive are divisors or factors of the sizing. The compression ratio and the
// ambient pressure carry no check, as the sizing only passes them on to the report.
constexpr Binding<Requirements> inputs[] = {
    {"AB0001", &Requirements::compression_ratio},
    {"AB0002", &Requirements::required_power, positive},
    {"AB0003", &Requirements::installation_efficiency, positive},
    {"AB0004", &Requirements::rated_speed, positive},
    {"AB0005", &Requirements::strokes, four_strokes},
    {"AB0006", &Requirements::heating_value, positive},
    {"AB0007", &Requirements::effective_efficiency, positive},
    {"AB0009", &Requirements::intake_pressure, positive},
    {"AB0010", &Requirements::intake_temperature, positive},
    {"AB0011", &Requirements::gas_constant, positive},
    {"AB0012", &Requirements::stoichiometric_air, positive},
    {"AB0013", &Requirements::excess_air, positive},
    {"AB0014", &Requirements::volumetric_efficiency, positive},
    {"AB0015", &Requirements::cylinders, whole(1, most_cylinders)},
    {"AB0016", &Requirements::bore, positive},
    {"AB0017", &Requirements::loss_constant},
    {"AB0018", &Requirements::loss_slope},
    {"AB0008", &Requirements::ambient_pressure},
};

// The last string joins the six-character identifiers a result is derived from: displacement names
// AB0019 and AB0020, the rated and litre power it divides. A positive check still matters after
// positive inputs, because a displacement under 0.01 l is cut to 0.
constexpr Binding<EngineSize> results[] = {
    {"AB0019", &EngineSize::rated_power},
    {"AB0020", &EngineSize::litre_power},
    {"AB0021", &EngineSize::torque},
    {"AB0022", &EngineSize::fuel_consumption, non_negative, "AB0006AB0007"},
    {"AB0023", &EngineSize::charge_density, positive, "AB0009AB0011AB0010"},
    {"AB0024", &EngineSize::effective_pressure},
    {"AB0025", &EngineSize::displacement, positive, "AB0019AB0020"},
    {"AB0026", &EngineSize::stroke, positive, "AB0025AB0015AB0016"},
    {"AB0028", &EngineSize::piston_speed},
    {"AB0029", &EngineSize::loss_pressure},
    {"AB0030", &EngineSize::indicated_pressure},
    {"AB0031", &EngineSize::mechanical_efficiency},
    {"AB0032", &EngineSize::indicated_efficiency},
    {"AB0027", &EngineSize::stroke_to_bore},
};

void techspec(Run& run) {
    const Requirements in = run.read(inputs);
    const EngineSize out = size_engine(in);
    run.write(results, out);
    report_sizing(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::process

int main(int argc, char** argv) {
    return enginecalc::run_calculation("techspec", enginecalc::process::techspec, argc, argv);
}
