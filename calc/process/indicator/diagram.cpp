/*
 * Builds the pressure over one cycle, one value per crank degree, in two passes. The first lays
 * down straight lines and polytropes; the second copies that curve and overwrites windows around
 * its corners. Both work from the same piston travel, computed once beforehand, and the mean
 * pressure is integrated last, from the rounded curve.
 */
#include "calc/process/indicator/diagram.hpp"

#include <algorithm>
#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/process/cylinders.hpp"

namespace enginecalc::process {
namespace {

Curve piston_travel(const DiagramInput& in) {
    Curve travel;
    for (int angle = 0; angle < cycle_degrees; ++angle)
        travel[angle] = in.stroke / 2 * relative_travel(angle, in.rod_ratio);
    return travel;
}

/// The diagram with sharp corners.
Curve lines_and_polytropes(const DiagramInput& in, const Curve& travel) {
    // The clearance volume as a length of stroke. With a stroke of 120 and a ratio of 16 it is 8,
    // and a polytrope's base at top dead centre is (120 + 8) / (0 + 8) = 16, the ratio again. A
    // ratio of 1 would divide by zero.
    const double clearance = in.stroke / (in.compression_ratio - 1);
    const auto polytrope = [&](int angle, double bottom_pressure, double exponent) {
        return bottom_pressure * std::pow((in.stroke + clearance) / (travel[angle] + clearance), exponent);
    };
    constexpr int diesel = 2;

    Curve pressure;
    // Angle 0 and those from 540 on keep this value; the loops below overwrite the rest.
    pressure.fill(in.exhaust_pressure);
    for (int angle = 1; angle < 180; ++angle) pressure[angle] = in.intake_pressure;
    for (int angle = 180; angle < 360; ++angle)
        pressure[angle] = polytrope(angle, in.intake_pressure, in.compression_exponent);
    for (int angle = 360; angle < 540; ++angle) {
        const double expanding = polytrope(angle, in.polytrope_end_pressure, in.expansion_exponent);
        pressure[angle] = in.fuel_kind == diesel && angle < 380 ? std::min(expanding, in.peak_pressure) : expanding;
    }
    return pressure;
}

/// Rounds the corners of the diagram, each within a fixed window of angles. One of no width stays sharp.
class Rounding {
public:
    // `sharp_` must be declared before `pressure_`, which is copied from it. The four steps write
    // separate windows and take their joints from `sharp_`, so none depends on another's result.
    Rounding(const DiagramInput& in, const Curve& travel)
        : in_(in), travel_(travel), sharp_(lines_and_polytropes(in, travel)), pressure_(sharp_) {
        round_intake();
        round_compression();
        round_combustion();
        round_release();
    }

    const Curve& pressure() const { return pressure_; }

private:
    /// A straight line over the travel.
    void round_intake() {
        const int end = static_cast<int>(in_.intake_settles);
        // With a settling angle of zero or less the body never runs, so `travel_[end]` is neither
        // indexed out of range nor divided by.
        for (int angle = 1; angle <= 65 && angle < in_.intake_settles; ++angle) {
            pressure_[angle] = std::lerp(in_.exhaust_pressure, in_.intake_pressure, travel_[angle] / travel_[end]);
        }
    }

    /// A hyperbola from the polytrope up to pcд.
    void round_compression() {
        const int start = static_cast<int>(360 - in_.burn_advance);
        for (int angle = std::max(start + 1, 285); angle < 360; ++angle) {
            // At `start` the quotient gives back the polytrope's pressure, and at zero travel it
            // would give pcд. From 4 up to 8 MPa `rise` is 1, so half the travel of `start` gives
            // 8 / 1.5 = 5.33.
            const double rise = in_.compression_pressure / sharp_[start] - 1;
            pressure_[angle] = in_.compression_pressure / (1 + rise * travel_[angle] / travel_[start]);
        }
    }

    /// One parabola from pcд up to pzд, another from there to the polytrope.
    void round_combustion() {
        const int peak = static_cast<int>(360 + in_.peak_lag);
        const int end = static_cast<int>(360 + in_.polytrope_lag);
        const auto past_peak = [&](int angle) { return square(travel_[angle]) - square(travel_[peak]); };
        for (int angle = 360; angle < 400 && angle < 360 + in_.polytrope_lag; ++angle) {
            // A lag below one degree truncates `peak` to 360, where the travel is 0 and cannot be
            // a divisor; the second parabola then starts at once.
            if (angle < 360 + in_.peak_lag && peak > 360) {
                pressure_[angle] =
                    std::lerp(in_.peak_pressure, in_.compression_pressure, square(1 - travel_[angle] / travel_[peak]));
            } else if (end > peak) {
                pressure_[angle] = std::lerp(in_.peak_pressure, sharp_[end], past_peak(angle) / past_peak(end));
            }
        }
    }

    /// Two parabolas with their vertex at pbд, from the polytrope and on to the exhaust line.
    void round_release() {
        const auto towards = [&](int joint, int angle) {
            // The share is 1 at the joint and 0 at 540°. A quarter of the travel left gives a root
            // of 0.5, halfway between the two pressures.
            const double share = (travel_[540] - travel_[angle]) / (travel_[540] - travel_[joint]);
            return std::lerp(in_.release_pressure, sharp_[joint], std::sqrt(share));
        };
        const int start = static_cast<int>(540 - in_.release_advance);
        for (int angle = std::max(start + 1, 470); angle < 540; ++angle) pressure_[angle] = towards(start, angle);

        // From 540° on the sharp curve is the exhaust line, so `towards` ends at pr here. `end`
        // has to stay within the curve, which the input's limit of less than 180° ensures.
        const int end = static_cast<int>(540 + in_.exhaust_settles);
        for (int angle = 540; angle < std::min(end, 600); ++angle) pressure_[angle] = towards(end, angle);
    }

    const DiagramInput& in_;
    const Curve& travel_;
    const Curve sharp_;
    Curve pressure_;
};

/// The work of the compression and expansion strokes per unit of swept volume.
double mean_pressure(const DiagramInput& in, const Curve& travel, const Curve& pressure) {
    double work = 0;
    for (int angle = 180; angle < 540; ++angle) {
        // Trapezoids over the travel, whose steps are negative during compression, so that work is
        // subtracted. The sum runs from 179° to 539°, where the travel is equal, so the ambient
        // pressure cancels but for rounding.
        work +=
            ((pressure[angle - 1] + pressure[angle]) / 2 - in.ambient_pressure) * (travel[angle] - travel[angle - 1]);
    }
    return work / in.stroke;
}

}  // namespace

IndicatorDiagram draw_indicator_diagram(const DiagramInput& in) {
    const Curve travel = piston_travel(in);
    // `Rounding` refers to `in` and `travel`, and is itself a temporary: its curve must be copied
    // here, not bound to a reference.
    const Curve pressure = Rounding(in, travel).pressure();
    return {travel, pressure, mean_pressure(in, travel, pressure)};
}

}  // namespace enginecalc::process
