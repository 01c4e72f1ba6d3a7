#include "calc/crank/flywheel/rotation.hpp"

#include <algorithm>
#include <cmath>

#include "calc/crank/extremes.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {
namespace {

/// Of an angle from 0 until `cycle_degrees`.
int next_angle(int angle) {
    return angle + 1 < cycle_degrees ? angle + 1 : 0;
}

/// What the engine gives beyond the load over the degree that begins at `angle`, J.
double surplus_work(const Curve& torque, double mean_torque, int angle) {
    return (0.5 * torque[angle] + 0.5 * torque[next_angle(angle)] - mean_torque) * radians(1);
}

/// L, the swing of the moving masses' kinetic energy over the cycle, J.
double excess_work(const Curve& torque) {
    const double mean_torque = mean_of(torque);
    double energy = 0;
    double highest = 0;
    double lowest = 0;
    for (int angle = 0; angle < cycle_degrees; ++angle) {
        energy += surplus_work(torque, mean_torque, angle);
        highest = std::max(highest, energy);
        lowest = std::min(lowest, energy);
    }
    return highest - lowest;
}

}  // namespace

FlywheelSize size_flywheel(const FlywheelInput& in, const Curve& torque) {
    FlywheelSize size;
    size.engine_inertia = excess_work(torque) / (in.non_uniformity * square(angular_speed(in.rated_speed)));
    size.flywheel_inertia = size.engine_inertia * in.flywheel_share / 100;
    size.mass = size.flywheel_inertia / square(mm_to_m(in.diameter / 2));
    return size;
}

Rotation integrate_rotation(const Curve& torque, double mean_torque, double speed, double engine_inertia) {
    Rotation rotation;
    const int start = extremes_and_angle_of_max(torque).angle_of_max;
    double omega = angular_speed(speed);
    rotation.omega[start] = omega;
    for (int angle = start; next_angle(angle) != start; angle = next_angle(angle)) {
        const double omega_squared = square(omega) + 2 * surplus_work(torque, mean_torque, angle) / engine_inertia;
        // A step that would stall the shaft leaves its speed as it is.
        if (omega_squared >= 0) omega = std::sqrt(omega_squared);
        rotation.omega[next_angle(angle)] = omega;
    }
    // The extremes are those of the speeds reached, in the order of the steps; the one at the start is given.
    const auto steps = std::span<const float>(rotation.omega);
    include_values(rotation.extremes, steps.subspan(start + 1));
    include_values(rotation.extremes, steps.first(start));
    rotation.mean = mean_of(rotation.omega);
    rotation.non_uniformity = (rotation.extremes.max - rotation.extremes.min) / rotation.mean;
    return rotation;
}

double rim_speed(const FlywheelInput& in, double speed) {
    return angular_speed(speed) * mm_to_m(in.diameter / 2);
}

}  // namespace enginecalc::crank
