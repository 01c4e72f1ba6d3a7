/*
 * Takes the coolant pump from project inputs to written results. The path through the radiator is
 * read and checked first and gives the coolant flow; the pump's design is read next, and flow,
 * density, design and engine together give the duty. Binding tables tie each struct member to its
 * identifier and limit, and the read functions add the checks that involve several members at
 * once. Results are written only after both groups of inputs have been read.
 */
#include "calc/systems/pump_stage.hpp"

namespace enginecalc::systems {
namespace {

// The last four rows carry no limit. The two sections among them are checked in read_path instead,
// once the wall has been dealt with.
constexpr Binding<CoolantPath> path_inputs[] = {
    {"GAA004", &CoolantPath::velocity, positive},   {"GAA016", &CoolantPath::tube_length, positive},
    {"GAA017", &CoolantPath::tube_width, positive}, {"GAA018", &CoolantPath::tube_wall, non_negative},
    {"GAA002", &CoolantPath::density, positive},    {"GAA013", &CoolantPath::radiator_height, positive},
    {"GAA031", &CoolantPath::mean_temperature},     {"GAA037", &CoolantPath::element_height},
    {"GAA041", &CoolantPath::tube_section},         {"GAA042", &CoolantPath::flow_section},
};

constexpr Binding<PumpDesign> design_inputs[] = {
    {"GAB001", &PumpDesign::drive_ratio, positive},           {"GAB002", &PumpDesign::blades, positive},
    {"GAB011", &PumpDesign::hydraulic_efficiency, positive},  {"GAB012", &PumpDesign::mechanical_efficiency, positive},
    {"GAB013", &PumpDesign::volumetric_efficiency, positive}, {"GAB014", &PumpDesign::eye_radius, positive},
    {"GAB015", &PumpDesign::hub_radius, non_negative},
};

// Inlet and outlet share one struct, so each needs its own table: the inlet has the odd numbers
// from GAB003 to GAB009, the outlet the even ones from GAB004 to GAB010.
constexpr Binding<ImpellerEdge> inlet_inputs[] = {
    {"GAB003", &ImpellerEdge::radius, positive},
    {"GAB005", &ImpellerEdge::blade_width, positive},
    {"GAB007", &ImpellerEdge::blade_thickness, non_negative},
    {"GAB009", &ImpellerEdge::blade_angle, positive},
};

constexpr Binding<ImpellerEdge> outlet_inputs[] = {
    {"GAB004", &ImpellerEdge::radius, positive},
    {"GAB006", &ImpellerEdge::blade_width, positive},
    {"GAB008", &ImpellerEdge::blade_thickness, non_negative},
    {"GAB010", &ImpellerEdge::blade_angle, positive},
};

constexpr Binding<CoolantFlow> flow_results[] = {
    {"GAB016", &CoolantFlow::volume_flow}, {"GAB027", &CoolantFlow::diameter},   {"GAB028", &CoolantFlow::viscosity},
    {"GAB029", &CoolantFlow::reynolds},    {"GAB030", &CoolantFlow::resistance}, {"GAB031", &CoolantFlow::losses},
};

constexpr Binding<PumpDuty> duty_results[] = {
    {"GAB017", &PumpDuty::design_delivery}, {"GAB018", &PumpDuty::eye_velocity},
    {"GAB019", &PumpDuty::efficiency},      {"GAB026", &PumpDuty::head},
    {"GAB032", &PumpDuty::power_share},     {"GAB033", &PumpDuty::power},
    {"GAB034", &PumpDuty::speed},
};

constexpr Binding<EdgeFlow> inlet_results[] = {
    {"GAB020", &EdgeFlow::peripheral_speed},
    {"GAB022", &EdgeFlow::area},
    {"GAB024", &EdgeFlow::swirl},
};

constexpr Binding<EdgeFlow> outlet_results[] = {
    {"GAB021", &EdgeFlow::peripheral_speed},
    {"GAB023", &EdgeFlow::area},
    {"GAB025", &EdgeFlow::swirl},
};

CoolantPath read_path(Run& run) {
    const CoolantPath path = run.read(path_inputs);
    // The wall lies on both sides of the passage, so twice its thickness must stay below the
    // shorter side. With a shorter side of 2, a wall of 0.9 passes and a wall of 1 is refused.
    if (2 * path.tube_wall >= std::min(path.tube_length, path.tube_width)) {
        refuse_member(path_inputs, path, &CoolantPath::tube_wall,
                      "толщина стенки, которая оставляет в трубке проход для жидкости");
    }
    // The sections follow from the wall, so a fault in it is reported first.
    for (auto section : {&CoolantPath::tube_section, &CoolantPath::flow_section}) {
        require(identifier_of(path_inputs, section), path.*section, positive);
    }
    return path;
}

// The caller passes the table of the edge it wants, and the same table goes to refuse_member, so a
// refusal concerns that edge's own thickness. The blade count belongs to the whole pump and comes
// from outside.
ImpellerEdge read_edge(Run& run, std::span<const Binding<ImpellerEdge>> inputs, double blades) {
    const ImpellerEdge edge = run.read(inputs);
    if (is_closed(edge, blades)) {
        refuse_member(inputs, edge, &ImpellerEdge::blade_thickness,
                      "толщина, при которой лопатки при их числе и угле не перекрывают крыльчатку");
    }
    return edge;
}

PumpDesign read_design(Run& run) {
    PumpDesign pump = run.read(design_inputs);
    // Equal radii are refused too, since a hub as wide as the eye leaves no opening.
    if (pump.hub_radius >= pump.eye_radius) {
        refuse_member(design_inputs, pump, &PumpDesign::hub_radius,
                      "радиус ступицы меньше радиуса входного отверстия насоса");
    }
    // The edges are not in design_inputs and are filled in here, after the blade count that their
    // check needs.
    pump.inlet = read_edge(run, inlet_inputs, pump.blades);
    pump.outlet = read_edge(run, outlet_inputs, pump.blades);
    return pump;
}

}  // namespace

PumpStage calculate_pump(Run& run, const RatedPoint& engine) {
    PumpStage pump;
    pump.path = read_path(run);
    pump.flow = coolant_flow(pump.path);
    pump.design = read_design(run);
    // The duty needs the volume flow from coolant_flow and the density from the path, so both must
    // be ready before this call.
    pump.duty = pump_duty(pump.design, engine, pump.flow.volume_flow, pump.path.density);
    run.write(flow_results, pump.flow);
    run.write(duty_results, pump.duty);
    // The duty holds one EdgeFlow for each edge, and each is written through its own table.
    run.write(inlet_results, pump.duty.inlet);
    run.write(outlet_results, pump.duty.outlet);
    return pump;
}

}  // namespace enginecalc::systems
