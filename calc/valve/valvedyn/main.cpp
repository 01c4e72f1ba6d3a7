/*
 * Runs the valve train dynamics as a program of its own. load_inputs gathers the whole train into
 * one ValveTrain, partly through binding tables and partly through runs of consecutive
 * identifiers. calc_valve_dynamics turns it into one result struct, which require_parts_to_meet
 * examines for geometry that cannot work. Only then are the results written, through four tables,
 * and the report printed. The inputs take ED0001 to ED0097 and the results ED0098 to ED0135, so a
 * new member must not reuse a number from either range.
 */
#include <cmath>

#include "calc/frame/calculation.hpp"
#include "calc/valve/valvedyn/tables.hpp"

namespace enginecalc::valve {
namespace {

// The rows have no limits, so coordinates and tilts may be negative. Numbers left out here, such
// as ED0005 and ED0010, belong to other parts.
constexpr Binding<DriveLayout> layout_inputs[] = {
    {"ED0003", &DriveLayout::rocker_x},          {"ED0004", &DriveLayout::rocker_y},
    {"ED0006", &DriveLayout::stem_protrusion},   {"ED0007", &DriveLayout::contact_radius},
    {"ED0008", &DriveLayout::valve_x},           {"ED0009", &DriveLayout::valve_y},
    {"ED0011", &DriveLayout::rod_foot_distance}, {"ED0012", &DriveLayout::tappet_tilt},
    {"ED0013", &DriveLayout::arm_tilt},
};

constexpr Binding<PoppetValve> valve_inputs[] = {
    {"ED0001", &PoppetValve::seat_angle},    {"ED0002", &PoppetValve::lift},
    {"ED0014", &PoppetValve::density},       {"ED0015", &PoppetValve::stem_diameter},
    {"ED0016", &PoppetValve::fillet_radius}, {"ED0017", &PoppetValve::head_thickness},
    {"ED0018", &PoppetValve::rim_height},    {"ED0019", &PoppetValve::head_diameter},
};

constexpr Binding<Retainer> retainer_inputs[] = {
    {"ED0031", &Retainer::density},  {"ED0032", &Retainer::diameter},    {"ED0033", &Retainer::height},
    {"ED0034", &Retainer::cone_top}, {"ED0035", &Retainer::cone_bottom}, {"ED0036", &Retainer::cone_height},
};

constexpr Binding<GuideCup> cup_inputs[] = {
    {"ED0037", &GuideCup::density},        {"ED0038", &GuideCup::outer_diameter},
    {"ED0039", &GuideCup::inner_diameter}, {"ED0040", &GuideCup::bottom_thickness},
    {"ED0041", &GuideCup::height},
};

// Only the two arms carry a limit, and it admits zero. Whether their lengths suit the rest of the
// drive shows only after the calculation, in require_parts_to_meet. ED0048 to ED0059 and ED0064 to
// ED0075 are left out because read_section reads them.
constexpr Binding<Rocker> rocker_inputs[] = {
    {"ED0005", &Rocker::valve_arm, non_negative},
    {"ED0010", &Rocker::tappet_arm, non_negative},
    {"ED0042", &Rocker::density},
    {"ED0043", &Rocker::bush_outer_diameter},
    {"ED0044", &Rocker::bush_inner_diameter},
    {"ED0045", &Rocker::bush_length},
    {"ED0046", &Rocker::toe_radius},
    {"ED0047", &Rocker::toe_width},
    {"ED0060", &Rocker::follower_radius},
    {"ED0061", &Rocker::follower_width},
    {"ED0062", &Rocker::boss_diameter},
    {"ED0063", &Rocker::boss_height},
};

// The gap from ED0080 to ED0083 is the upper tip, which read_tip reads; the lower tip follows at
// ED0085.
constexpr Binding<PushRod> rod_inputs[] = {
    {"ED0076", &PushRod::outer_diameter}, {"ED0077", &PushRod::inner_diameter}, {"ED0078", &PushRod::tube_density},
    {"ED0079", &PushRod::tip_density},    {"ED0084", &PushRod::socket_radius},
};

constexpr Binding<Tappet> tappet_inputs[] = {
    {"ED0089", &Tappet::guide_diameter}, {"ED0090", &Tappet::guide_length}, {"ED0091", &Tappet::cavity_diameter},
    {"ED0092", &Tappet::cavity_depth},   {"ED0093", &Tappet::seat_radius},  {"ED0094", &Tappet::face_diameter},
    {"ED0095", &Tappet::face_thickness}, {"ED0096", &Tappet::face_radius},  {"ED0097", &Tappet::density},
};

// The numbers are not continuous because the valve, rocker and rod results lie between them:
// ED0099 is the valve's length and ED0100 the rod's, for example. Those are nested structs and
// have tables of their own.
constexpr Binding<ValveTrainDynamics> drive_results[] = {
    {"ED0098", &ValveTrainDynamics::rocker_ratio},
    {"ED0101", &ValveTrainDynamics::arm_to_valve_angle},
    {"ED0102", &ValveTrainDynamics::arm_to_tappet_angle},
    {"ED0103", &ValveTrainDynamics::cam_to_rocker_angle},
    {"ED0104", &ValveTrainDynamics::closed_angle},
    {"ED0105", &ValveTrainDynamics::open_angle},
    {"ED0110", &ValveTrainDynamics::outer_spring_mass},
    {"ED0111", &ValveTrainDynamics::inner_spring_mass},
    {"ED0112", &ValveTrainDynamics::springs_mass},
    {"ED0113", &ValveTrainDynamics::retainer_mass},
    {"ED0114", &ValveTrainDynamics::cup_mass},
    {"ED0129", &ValveTrainDynamics::tappet_length},
    {"ED0130", &ValveTrainDynamics::tappet_mass},
    {"ED0131", &ValveTrainDynamics::reduced_springs},
    {"ED0132", &ValveTrainDynamics::reduced_rocker},
    {"ED0133", &ValveTrainDynamics::reduced_rod},
    {"ED0134", &ValveTrainDynamics::reduced_tappet},
    {"ED0135", &ValveTrainDynamics::reduced_mass},
};

constexpr Binding<ValveBody> valve_results[] = {
    {"ED0099", &ValveBody::length},     {"ED0106", &ValveBody::stem_height}, {"ED0107", &ValveBody::inner_diameter},
    {"ED0108", &ValveBody::face_width}, {"ED0109", &ValveBody::mass},
};

constexpr Binding<RockerMasses> rocker_results[] = {
    {"ED0115", &RockerMasses::bush_mass},        {"ED0116", &RockerMasses::bush_inertia},
    {"ED0117", &RockerMasses::toe_mass},         {"ED0118", &RockerMasses::toe_inertia},
    {"ED0119", &RockerMasses::tappet_side_mass}, {"ED0120", &RockerMasses::tappet_side_inertia},
    {"ED0121", &RockerMasses::tappet_side_mass}, {"ED0122", &RockerMasses::mass},
    {"ED0123", &RockerMasses::inertia},
};

constexpr Binding<PushRodMasses> rod_results[] = {
    {"ED0100", &PushRodMasses::length},         {"ED0124", &PushRodMasses::tube_length},
    {"ED0125", &PushRodMasses::tube_mass},      {"ED0126", &PushRodMasses::upper_tip_mass},
    {"ED0127", &PushRodMasses::lower_tip_mass}, {"ED0128", &PushRodMasses::mass},
};

// Reads six consecutive identifiers, beginning with `first`: 48 takes ED0048 to ED0053. The
// offsets fix which number means which size, so they must not be shifted when a member is added.
ArmSection read_section(Run& run, int first) {
    const auto size = [&](int offset) { return run.read_value(drive_id(first + offset)); };
    return {.top_width = size(0),
            .top_height = size(1),
            .rib_height = size(2),
            .rib_width = size(3),
            .bottom_width = size(4),
            .bottom_height = size(5)};
}

// Works as read_section does, with four numbers: 80 takes ED0080 to ED0083 and 85 takes ED0085 to
// ED0088.
RodTip read_tip(Run& run, int first) {
    const auto size = [&](int offset) { return run.read_value(drive_id(first + offset)); };
    return {.head_radius = size(0), .head_distance = size(1), .collar_height = size(2), .plug_depth = size(3)};
}

ValveTrain load_inputs(Run& run) {
    ValveTrain in{.choices = read_design_choices(run),
                  .layout = run.read(layout_inputs),
                  .valve = run.read(valve_inputs),
                  .outer_spring = read_winding(run, SpringPlace::outer, non_negative),
                  .inner_spring = read_winding(run, SpringPlace::inner, non_negative),
                  .retainer = run.read(retainer_inputs),
                  .cup = run.read(cup_inputs),
                  .rocker = run.read(rocker_inputs),
                  .rod = run.read(rod_inputs),
                  .tappet = run.read(tappet_inputs)};
    // The arm sections and rod tips have no rows in the binding tables, so they are set after the
    // rocker and the rod have been read. Each side of the rocker takes twelve numbers, six for the
    // tip and six for the root: 48 and 54 on the valve side, 64 and 70 on the tappet side.
    in.rocker.valve_side = {.tip = read_section(run, 48), .root = read_section(run, 54)};
    in.rocker.tappet_side = {.tip = read_section(run, 64), .root = read_section(run, 70)};
    in.rod.upper = read_tip(run, 80);
    in.rod.lower = read_tip(run, 85);
    return in;
}

// Finds impossible geometry by its traces in the results, a zero ratio or a NaN, rather than by
// testing the inputs beforehand. Each case is put down to the valve arm, with a text that says
// which length would be allowed.
void require_parts_to_meet(const ValveTrain& in, const ValveTrainDynamics& out) {
    const auto refuse_arm = [&](std::string_view allowed) {
        refuse_member(rocker_inputs, in.rocker, &Rocker::valve_arm, allowed);
    };
    // The text asks for an arm above 0 if the rocker has a tappet arm; the input limit alone lets
    // a zero through.
    if (out.rocker_ratio == 0) refuse_arm("больше 0, если у коромысла есть плечо толкателя");
    // NaN equals nothing, not even itself, so only isnan can detect it. Either end of the lift is
    // enough to refuse: the arm must reach the valve's tip both closed and open.
    if (std::isnan(out.closed_angle) || std::isnan(out.open_angle)) {
        refuse_arm("плечо, достающее до торца клапана на всем его ходе");
    }
    // The text gives the allowed range: no shorter than the valve's protrusion with the rocker's
    // radius, and no longer than the distance to the valve's head.
    if (std::isnan(out.valve.length)) {
        refuse_arm("плечо не короче выступа клапана с радиусом коромысла и не длиннее расстояния до тарелки клапана");
    }
}

void store_results(Run& run, const ValveTrainDynamics& out) {
    run.write(drive_results, out);
    run.write(valve_results, out.valve);
    run.write(rocker_results, out.rocker);
    run.write(rod_results, out.rod);
}

void valvedyn(Run& run) {
    const ValveTrain in = load_inputs(run);
    const ValveTrainDynamics out = calc_valve_dynamics(in);
    // This must come before store_results, or a NaN from an impossible drive would be passed on as
    // a result.
    require_parts_to_meet(in, out);
    store_results(run, out);
    report_valve_train(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::valve

int main(int argc, char** argv) {
    return enginecalc::run_calculation("valvedyn", enginecalc::valve::valvedyn, argc, argv);
}
