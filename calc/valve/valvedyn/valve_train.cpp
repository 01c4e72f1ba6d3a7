/*
 * Calculates the geometry and masses of one valve's drive and reduces the masses to the valve. The
 * three steps fill one result structure and must keep their order: the rocker ratio and the
 * weighed parts are needed by the reduction. A length that is not a number passes on into the
 * masses that use it.
 */
#include "calc/valve/valvedyn/valve_train.hpp"

#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::valve {
namespace {

void find_angles(const ValveTrain& in, ValveTrainDynamics& out) {
    const Rocker& rocker = in.rocker;
    out.rocker_ratio = rocker.tappet_arm == 0 ? 1 : rocker.valve_arm / rocker.tappet_arm;
    // With no valve arm the angles keep the zeros they were initialised with.
    if (rocker.valve_arm != 0) {
        const double toe_height = in.layout.stem_protrusion + rocker.toe_radius;
        out.closed_angle = degrees(std::asin(toe_height / rocker.valve_arm));
        // With a toe height of 10, a lift of 10 and an arm of 40 mm, the rocker turns from 14.5
        // degrees to 0.
        out.open_angle = degrees(std::asin((toe_height - in.valve.lift) / rocker.valve_arm));
        out.arm_to_valve_angle = 90 - out.closed_angle;
    }
    out.arm_to_tappet_angle = 90 + in.layout.arm_tilt - in.layout.tappet_tilt;
    out.cam_to_rocker_angle = in.choices.layout == 1 ? 0 : 90 - in.layout.tappet_tilt;
}

double valve_length(const DriveLayout& layout, double valve_arm) {
    const double axis_to_plate = std::hypot(layout.valve_x - layout.rocker_x, layout.valve_y - layout.rocker_y);
    // Two right triangles share this side. An arm of 50 with protrusion 5 and radius 25 gives 40;
    // a plate 85 from the axis then gives a valve of 5 + 75 = 80 mm.
    const double axis_to_stem = std::sqrt(square(valve_arm) - square(layout.stem_protrusion + layout.contact_radius));
    return layout.stem_protrusion + std::sqrt(square(axis_to_plate) - square(axis_to_stem));
}

double push_rod_span(const DriveLayout& layout, double tappet_arm) {
    const double foot_x = layout.rod_foot_distance * std::sin(radians(layout.tappet_tilt));
    const double foot_y = layout.rod_foot_distance * std::cos(radians(layout.tappet_tilt));
    // The arm's tilt moves the rod's head only sideways; its height is taken as that of the
    // rocker's axis.
    const double head_x = layout.rocker_x - tappet_arm * std::cos(radians(layout.arm_tilt));
    return std::hypot(head_x - foot_x, layout.rocker_y - foot_y);
}

void weigh_parts(const ValveTrain& in, ValveTrainDynamics& out) {
    out.valve = shape_valve(in.valve, valve_length(in.layout, in.rocker.valve_arm));
    out.outer_spring_mass = spring_mass(in.outer_spring);
    out.inner_spring_mass = spring_mass(in.inner_spring);
    out.springs_mass = out.outer_spring_mass + out.inner_spring_mass;
    out.retainer_mass = retainer_mass(in.retainer, in.valve.stem_diameter);
    out.cup_mass = cup_mass(in.cup);
    out.rocker = weigh_rocker(in.rocker);
    out.rod = weigh_push_rod(in.rod, in.choices, push_rod_span(in.layout, in.rocker.tappet_arm));
    out.tappet_length = tappet_length(in.tappet);
    out.tappet_mass = tappet_mass(in.tappet, in.choices);
}

void reduce_to_valve(const ValveTrain& in, ValveTrainDynamics& out) {
    // A spring's coils move ever slower towards its seat.
    out.reduced_springs = out.springs_mass / 3;
    // Dividing by the inertia of 1 g at the valve arm gives grams.
    out.reduced_rocker = ratio_or_zero(out.rocker.inertia, point_inertia(1, in.rocker.valve_arm));
    // Speed enters kinetic energy squared: at a ratio of 1.5, a rod of 90 g counts as 40 g.
    out.reduced_rod = out.rod.mass / square(out.rocker_ratio);
    out.reduced_tappet = out.tappet_mass / square(out.rocker_ratio);
    out.reduced_mass = out.valve.mass + out.retainer_mass + out.cup_mass + out.reduced_springs + out.reduced_rocker +
                       out.reduced_rod + out.reduced_tappet;
}

}  // namespace

ValveTrainDynamics calc_valve_dynamics(const ValveTrain& in) {
    ValveTrainDynamics out{};
    find_angles(in, out);
    weigh_parts(in, out);
    reduce_to_valve(in, out);
    return out;
}

}  // namespace enginecalc::valve
