// A valve driven through a rocker by a convex three-arc cam with a flat follower.
#pragma once

#include <vector>

#include "calc/frame/curve.hpp"

namespace enginecalc::process {

/// Common to the intake and the exhaust valve.
struct ValveGear {
    double mean_throat;   ///< diameter, mm; the intake valve's is 5 % more, the exhaust valve's 5 % less
    double rocker_ratio;  ///< lк/lт
    double seat_angle;    ///< γ of the chamfer, degrees
};

/// In crank degrees.
struct ValveTiming {
    double advance;  ///< φо, of the opening before its dead centre
    double lag;      ///< φз, of the closing after its dead centre
};

struct Valve {
    double opens;         ///< crank angle, degrees; negative before the cycle's start
    double closes;        ///< crank angle, degrees; above 720 after the cycle's end
    double throat;        ///< d, mm
    double lift;          ///< hmax, mm
    double rocker_ratio;  ///< lк/lт
    double seat_angle;    ///< γ, degrees
    double base_radius;   ///< r0 of the cam, mm
    double flank_radius;  ///< r1, mm
    double nose_radius;   ///< r2, mm
    double nose_offset;   ///< ρ, from the cam's axis to the centre of the nose arc, mm
    double half_action;   ///< the cam's turn from opening to full lift, rad
    double flank_action;  ///< β, the cam's turn on the flank arc, rad; not a number if the arcs cannot meet
};

Valve design_intake_valve(const ValveGear& gear, const ValveTiming& timing);
Valve design_exhaust_valve(const ValveGear& gear, const ValveTiming& timing);

/// All zero for a closed valve.
struct FlowSection {
    double area;                 ///< F, m²
    double inflow_coefficient;   ///< μ, into the cylinder
    double outflow_coefficient;  ///< μ, out of it
};

/// A crank angle counted as a valve's open period is, from its opening across either end of the cycle: the valve is
/// open where the angle so counted lies after the opening.
template <class Angle>
Angle counted_from_opening(Angle angle, double opens, double closes) {
    if (angle <= opens) angle += cycle_degrees;
    if (angle >= closes) angle -= cycle_degrees;
    return angle;
}

/// At a crank angle from 0 to 720 degrees.
FlowSection valve_flow_area(const Valve& valve, double angle);

/// The flow sections of a valve that closes after it opens, at every whole crank angle from 0 to 720 degrees, as
/// `valve_flow_area` gives them, with the areas times `allowance`. Only those of the open period are held.
class FlowSections {
public:
    FlowSections(const Valve& valve, double allowance);

    const FlowSection& at(int angle) const {
        angle = counted_from_opening(angle, opens_, closes_);
        if (angle <= opens_) return closed_;
        return open_[angle - first_open_];
    }

private:
    static constexpr FlowSection closed_{};
    double opens_;
    double closes_;
    int first_open_;  ///< the first whole angle after the opening
    std::vector<FlowSection> open_;
};

}  // namespace enginecalc::process
