/*
 * Runs the oil pump calculation as a program of its own. main hands the oilpump function to
 * run_calculation; that function reads one struct through the input bindings, sizes the pump from
 * it, writes the outcome through the result bindings and prints both structs. The sizing works on
 * plain structs and is handed neither the run nor the report.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/oilpump/tables.hpp"

namespace enginecalc::systems {
namespace {

// Only the heat and the pressure rise may be zero; the other inputs must be above it. AB0004 is
// also the speed in rated_point_inputs.
constexpr Binding<OilPumpInput> inputs[] = {
    {"BA0093", &OilPumpInput::heat_to_oil, non_negative},
    {"CD0004", &OilPumpInput::oil_heat_capacity, positive},
    {"CD0003", &OilPumpInput::oil_density, positive},
    {"FA0001", &OilPumpInput::oil_heating, positive},
    {"FA0002", &OilPumpInput::delivery_reserve, positive},
    {"FA0003", &OilPumpInput::volumetric_efficiency, positive},
    {"FA0004", &OilPumpInput::drive_ratio, positive},
    {"FA0005", &OilPumpInput::gear_module, positive},
    {"FA0006", &OilPumpInput::teeth, positive},
    {"FA0007", &OilPumpInput::pressure_rise, non_negative},
    {"FA0008", &OilPumpInput::mechanical_efficiency, positive},
    {"AB0004", &OilPumpInput::rated_speed, positive},
};

// The identifier beside a member decides where its value goes, not the place of the row: FA0013
// stands before FA0012 here.
constexpr Binding<OilPump> results[] = {
    {"FA0009", &OilPump::circulating_flow},     {"FA0010", &OilPump::actual_delivery},
    {"FA0011", &OilPump::theoretical_delivery}, {"FA0013", &OilPump::pitch_diameter},
    {"FA0012", &OilPump::outer_diameter},       {"FA0017", &OilPump::tip_speed},
    {"FA0018", &OilPump::tooth_height},         {"FA0019", &OilPump::tooth_length},
    {"FA0016", &OilPump::gear_speed},           {"FA0020", &OilPump::power},
};

void oilpump(Run& run) {
    const OilPumpInput in = run.read(inputs);
    const OilPump out = size_oil_pump(in);
    run.write(results, out);
    report_oil_pump(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("oilpump", enginecalc::systems::oilpump, argc, argv);
}
