/*
 * Runs the whole cooling calculation: reads the engine and the radiator, checks them, then works
 * out fan, pump and heat transfer and prints the tables. The binding arrays tie stored keys to
 * struct members, with a permitted range where one is given, and serve reading, writing and
 * refusals. The order in cooling matters, because fan and pump depend on radiator results already
 * written, and the heat transfer depends on the flows that those two return.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/cooling/tables.hpp"
#include "calc/systems/fluids.hpp"
#include "calc/systems/rated_point_inputs.hpp"

namespace enginecalc::systems {
namespace {

// The ranges keep the divisors of heat_balance above zero. The coolant's inlet temperature has no
// range of its own, since its limit depends on the other temperatures and is checked in
// calculate_radiator.
constexpr Binding<CoolingTask> task_inputs[] = {
    {"BA0082", &CoolingTask::heat, non_negative},
    {"GAA001", &CoolingTask::coolant_heat_capacity, positive},
    {"GAA002", &CoolingTask::coolant_density, positive},
    {"GAA004", &CoolingTask::coolant_velocity, positive},
    {"GAA005", &CoolingTask::coolant_drop, positive},
    {"GAA006", &CoolingTask::coolant_inlet},
    {"GAA007", &CoolingTask::air_velocity, positive},
    {"GAA008", &CoolingTask::ambient_temperature, above(coldest_air)},
    {"AB0008", &CoolingTask::ambient_pressure, positive},
    {"AB0011", &CoolingTask::gas_constant, positive},
    {"GAA011", &CoolingTask::air_preheating, non_negative},
    {"GAA012", &CoolingTask::air_heating, positive},
};

// At least 1 for the counts keeps their whole parts from becoming a zero divisor. The ribbon's
// length is left open here because plates do not use it; read_design checks it for ribbons.
constexpr Binding<CoreDesign> design_inputs[] = {
    {"GAA003", &CoreDesign::metal_density, non_negative},
    {"GAA009", &CoreDesign::conductivity, positive},
    {"GAA010", &CoreDesign::assembly_quality, positive},
    {"GAA013", &CoreDesign::height, positive},
    {"GAA014", &CoreDesign::width, positive},
    {"GAA015", &CoreDesign::depth, positive},
    {"GAA016", &CoreDesign::tube_length, positive},
    {"GAA017", &CoreDesign::tube_width, positive},
    {"GAA018", &CoreDesign::tube_wall, non_negative},
    {"GAA019", &CoreDesign::fin_thickness, positive},
    {"GAA020", &CoreDesign::ribbon_length},
    {"GAA021", &CoreDesign::tubes_across, at_least(1)},
    {"GAA022", &CoreDesign::tubes_deep, at_least(1)},
    {"GAA023", &CoreDesign::fins, at_least(1)},
    {"GAA024", &CoreDesign::passes, at_least(1)},
};

constexpr Binding<HeatBalance> balance_results[] = {
    {"GAA025", &HeatBalance::air_inlet},         {"GAA026", &HeatBalance::air_outlet},
    {"GAA027", &HeatBalance::air_mean},          {"GAA028", &HeatBalance::air_density},
    {"GAA029", &HeatBalance::air_heat_capacity}, {"GAA030", &HeatBalance::coolant_outlet},
    {"GAA031", &HeatBalance::coolant_mean},      {"GAA032", &HeatBalance::temperature_head},
    {"GAA033", &HeatBalance::needed_section},    {"GAA034", &HeatBalance::needed_front},
};

constexpr Binding<Core> core_results[] = {
    {"GAA037", &Core::element_height}, {"GAA038", &Core::depth_pitch},  {"GAA039", &Core::front_pitch},
    {"GAA040", &Core::tubes},          {"GAA041", &Core::tube_section}, {"GAA042", &Core::flow_section},
    {"GAA043", &Core::fin_surface},    {"GAA044", &Core::tube_surface}, {"GAA045", &Core::cooling_surface},
    {"GAA046", &Core::inner_surface},  {"GAA047", &Core::finning},      {"GAA048", &Core::volume},
    {"GAA049", &Core::compactness},    {"GAA050", &Core::frontal_area}, {"GAA051", &Core::coolant_mass},
    {"GAA052", &Core::mass},
};

// The needed coefficient divides by the core's cooling surface, so it is written with this group
// although its key comes before those of the core.
constexpr Binding<HeatTransfer> transfer_results[] = {
    {"GAA036", &HeatTransfer::needed},
    {"GAA053", &HeatTransfer::coolant_conductivity},
    {"GAA054", &HeatTransfer::air_conductivity},
    {"GAA055", &HeatTransfer::fin_efficiency},
    {"GAA056", &HeatTransfer::surface_efficiency},
    {"GAA057", &HeatTransfer::achieved},
    {"GAA058", &HeatTransfer::coolant_side},
    {"GAA059", &HeatTransfer::air_side},
};

CoreDesign read_design(Run& run) {
    CoreDesign design = run.read(design_inputs);
    design.type = CoreType{run.read_whole(core_type_id, 0, 1)};
    // One tube in one pass leaves no gap, and the front pitch would be divided by zero; one tube
    // in each of two passes leaves one gap and is accepted.
    if (tube_gaps(design) < 1) {
        refuse_member(design_inputs, design, &CoreDesign::tubes_across,
                      "не меньше двух трубок по фронту во всех ходах");
    }
    if (design.type == CoreType::tube_and_ribbon && design.ribbon_length <= design.fin_thickness) {
        refuse_member(design_inputs, design, &CoreDesign::ribbon_length, "длина ленты гофра больше ее толщины");
    }
    return design;
}

Radiator calculate_radiator(Run& run) {
    Radiator radiator;
    radiator.task = run.read(task_inputs);
    radiator.design = read_design(run);
    radiator.balance = heat_balance(radiator.task);
    // Coolant entering at 90 °C and dropping by 10 has a mean of 85; air entering at 45 and heated
    // by 30 has a mean of 60, so the head is 25. heat_transfer divides by it.
    if (radiator.balance.temperature_head <= 0) {
        refuse_member(task_inputs, radiator.task, &CoolingTask::coolant_inlet,
                      "температура, при которой жидкость в среднем горячее воздуха (температурный напор больше 0)");
    }
    radiator.core = lay_out_core(radiator.design, radiator.task.coolant_density);
    // Ribbons that passed read_design have a positive surface, so this concerns plates: 120 tubes
    // of 20 × 2 mm need 4800 mm², more than a plate of 100 × 40 mm has.
    if (radiator.core.fin_surface <= 0) {
        refuse_member(design_inputs, radiator.design, &CoreDesign::tubes_across,
                      "число трубок, при котором между ними остается зазор для воздуха");
    }
    // These writes must stay ahead of the fan and pump stages, which take the radiator from
    // storage.
    run.write(balance_results, radiator.balance);
    run.write(core_results, radiator.core);
    return radiator;
}

void cooling(Run& run) {
    const RatedPoint engine = run.read(rated_point_inputs);
    const Radiator radiator = calculate_radiator(run);
    // Fan and pump read the radiator back as it is stored, so coolair and coolpump repeat their figures exactly.
    const FanStage fan = calculate_fan(run, engine);
    const PumpStage pump = calculate_pump(run, engine);
    // Needs the coolant's flow from the pump stage and the air's path and channel from the fan
    // stage, so it cannot move above them.
    const HeatTransfer transfer = heat_transfer(radiator, pump.flow, fan.path, fan.channel);
    run.write(transfer_results, transfer);
    output_res(run.report(), {engine, radiator, transfer, fan, pump});
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("cooling", enginecalc::systems::cooling, argc, argv);
}
