#include "calc/process/thermal/valve.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/frame/curve.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::process {
namespace {

/// μ at the lifts of 0, 1/40, 2/40, ... of the throat diameter.
using FlowCoefficients = std::array<double, 15>;

constexpr struct {
    FlowCoefficients inflow, outflow;
} flow_coefficient_table{
    .inflow = {0.87, 0.885, 0.9, 0.91, 0.91, 0.895, 0.865, 0.825, 0.78, 0.73, 0.675, 0.615, 0.57, 0.57, 0.57},
    .outflow = {0.75, 0.82, 0.875, 0.94, 0.975, 0.975, 0.95, 0.905, 0.86, 0.81, 0.75, 0.68, 0.59, 0.59, 0.59},
};

/// The place of a lift among the nodes of the tables, which are level from their last node but one.
struct TablePosition {
    std::size_t node;
    double fraction;  ///< of the way to the next node

    TablePosition(double lift, double throat) {
        const double position = std::clamp(40 * lift / throat, 0.0, FlowCoefficients{}.size() - 2.0);
        node = static_cast<std::size_t>(position);
        fraction = position - node;
    }

    double of(const FlowCoefficients& table) const { return std::lerp(table[node], table[node + 1], fraction); }
};

/// Proportions the valve and its cam from the throat; the valve serves the stroke that begins at `stroke_start`.
Valve design_valve(const ValveGear& gear, const ValveTiming& timing, double throat, double stroke_start) {
    Valve valve{};
    valve.opens = stroke_start - timing.advance;
    valve.closes = stroke_start + 180 + timing.lag;
    valve.throat = throat;
    valve.lift = 0.26 * throat;
    valve.rocker_ratio = gear.rocker_ratio;
    valve.seat_angle = gear.seat_angle;

    const double cam_lift = valve.lift / gear.rocker_ratio;
    valve.base_radius = 1.8 * valve.lift;
    valve.flank_radius = 12 * cam_lift;
    valve.half_action = radians(valve.closes - valve.opens) / 4;

    // The nose arc passes through the tip and touches both flank arcs.
    const double tip = valve.base_radius + cam_lift;
    const double flank_offset = valve.flank_radius - valve.base_radius;
    const double projection = flank_offset * std::cos(valve.half_action);
    valve.nose_radius = (2 * tip * projection + square(tip) + square(flank_offset) - square(valve.flank_radius)) /
                        (2 * (projection + tip - valve.flank_radius));
    valve.nose_offset = tip - valve.nose_radius;
    valve.flank_action =
        std::asin(std::sin(valve.half_action) * valve.nose_offset / (valve.flank_radius - valve.nose_radius));
    return valve;
}

/// In mm, `turn` radians of the cam after the opening.
double follower_lift(const Valve& valve, double turn) {
    // The closing side mirrors the opening side.
    turn = std::min(turn, 2 * valve.half_action - turn);
    if (turn < valve.flank_action) return (valve.flank_radius - valve.base_radius) * (1 - std::cos(turn));
    return valve.nose_offset * std::cos(valve.half_action - turn) + valve.nose_radius - valve.base_radius;
}

/// The seat's chamfer, whose angle the gas passes at.
struct Seat {
    double sine;
    double cosine;

    explicit Seat(const Valve& valve)
        : sine(std::sin(radians(valve.seat_angle))), cosine(std::cos(radians(valve.seat_angle))) {}
};

/// At an angle within the open period.
FlowSection open_flow_section(const Valve& valve, const Seat& seat, double angle) {
    const double lift = valve.rocker_ratio * follower_lift(valve, radians(angle - valve.opens) / 2);
    const TablePosition position(lift, valve.throat);
    // The gas passes through the side of a truncated cone between the head and the seat.
    return {.area = mm2_to_m2(pi * lift * seat.cosine * (valve.throat + lift * seat.sine * seat.cosine)),
            .inflow_coefficient = position.of(flow_coefficient_table.inflow),
            .outflow_coefficient = position.of(flow_coefficient_table.outflow)};
}

}  // namespace

Valve design_intake_valve(const ValveGear& gear, const ValveTiming& timing) {
    return design_valve(gear, timing, 1.05 * gear.mean_throat, 0);
}

Valve design_exhaust_valve(const ValveGear& gear, const ValveTiming& timing) {
    return design_valve(gear, timing, 0.95 * gear.mean_throat, 540);
}

FlowSection valve_flow_area(const Valve& valve, double angle) {
    angle = counted_from_opening(angle, valve.opens, valve.closes);
    if (angle <= valve.opens) return {};
    return open_flow_section(valve, Seat(valve), angle);
}

FlowSections::FlowSections(const Valve& valve, double allowance)
    : opens_(valve.opens), closes_(valve.closes), first_open_(static_cast<int>(std::floor(valve.opens)) + 1) {
    const Seat seat(valve);
    open_.reserve(static_cast<std::size_t>(std::max(std::ceil(closes_) - first_open_, 0.0)));
    for (int angle = first_open_; angle < closes_; ++angle) {
        FlowSection& section = open_.emplace_back(open_flow_section(valve, seat, angle));
        section.area *= allowance;
    }
}

}  // namespace enginecalc::process
