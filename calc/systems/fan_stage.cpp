/*
 * Carries the fan calculation between the project's stored values and the formulas.
 * `calculate_fan` reads the air path, finds the flow in its channels, reads the fan's design,
 * works out the duty and writes the results back. The binding tables tie each identifier to a
 * field and, for inputs, to the range it must lie in.
 */
#include "calc/systems/fan_stage.hpp"

#include "calc/systems/fluids.hpp"

namespace enginecalc::systems {
namespace {

constexpr Binding<AirPath> path_inputs[] = {
    {"GAA007", &AirPath::velocity, positive},
    {"GAA015", &AirPath::depth, positive},
    {"GAA039", &AirPath::tube_pitch, non_negative},
    {"GAA019", &AirPath::fin_thickness, positive},
    {"GAA037", &AirPath::element_height, positive},
    {"GAA049", &AirPath::compactness, positive},
    {"GAA027", &AirPath::mean_temperature, above(coldest_air)},
    {"GAA028", &AirPath::density, positive},
    {"GAA017", &AirPath::tube_width, positive},
    {"GAA050", &AirPath::frontal_area, positive},
};

constexpr Binding<FanDesign> design_inputs[] = {
    {"GAC001", &FanDesign::drive_ratio, non_negative},  {"GAC002", &FanDesign::diameter, positive},
    {"GAC003", &FanDesign::hub_diameter, non_negative}, {"GAC004", &FanDesign::blades, positive},
    {"GAC005", &FanDesign::blade_width, positive},      {"GAC006", &FanDesign::blade_angle, between(0, 90)},
    {"GAC007", &FanDesign::efficiency, positive},
};

constexpr Binding<FanDuty> duty_results[] = {
    {"GAC008", &FanDuty::speed},       {"GAC009", &FanDuty::tip_speed},     {"GAC010", &FanDuty::air_flow},
    {"GAC011", &FanDuty::power},       {"GAC012", &FanDuty::pressure},      {"GAC013", &FanDuty::network_resistance},
    {"GAC015", &FanDuty::power_share}, {"GAC016", &FanDuty::air_viscosity},
};

// Serves both ways: the source of these values when the core type has no fit, and the target when
// results are written.
constexpr Binding<ChannelFlow> channel_results[] = {
    {"GAC014", &ChannelFlow::drag},
    {"GAC017", &ChannelFlow::diameter},
    {"GAC018", &ChannelFlow::reynolds},
};

ChannelFlow find_channel_flow(Run& run, const AirPath& path) {
    const float stored_type = run.read_value(core_type_id);
    // Compared before the cast to an integer, so that 0.5 is not cut down to type 0; it takes the
    // stored values, as 2 does.
    if (stored_type != 0 && stored_type != 1) return run.read(channel_results);

    const CoreType type{static_cast<int>(stored_type)};
    // Checked before `channel_flow`, which works on this air path; tubes as wide as their pitch
    // are refused too.
    if (path.gap() <= 0) {
        refuse_member(path_inputs, path, &AirPath::tube_width,
                      "ширина трубки меньше шага трубок по фронту, иначе между ними нет зазора для воздуха");
    }
    const ChannelFlow channel = channel_flow(type, path);
    // The diameter is known only after the fit has run; zero or less is blamed on the fin
    // thickness.
    if (channel.diameter <= 0) {
        refuse_member(path_inputs, path, &AirPath::fin_thickness,
                      "толщина ленты или пластины, которая оставляет зазор для воздуха");
    }
    return channel;
}

FanDesign read_design(Run& run) {
    const FanDesign fan = run.read(design_inputs);
    // Equal diameters are refused as well, since they leave no ring for the air: a 400 mm hub
    // needs a fan above 400 mm.
    if (fan.hub_diameter >= fan.diameter) {
        refuse_member(design_inputs, fan, &FanDesign::hub_diameter, "диаметр втулки меньше диаметра вентилятора");
    }
    return fan;
}

}  // namespace

FanStage calculate_fan(Run& run, const RatedPoint& engine) {
    FanStage fan;
    fan.path = run.read(path_inputs);
    fan.channel = find_channel_flow(run, fan.path);
    fan.design = read_design(run);
    // Needs the drag found above, whether calculated or stored.
    fan.duty = fan_duty(fan.design, engine, fan.path, fan.channel.drag);
    run.write(duty_results, fan.duty);
    run.write(channel_results, fan.channel);
    return fan;
}

}  // namespace enginecalc::systems
