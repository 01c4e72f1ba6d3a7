// Unit conversions, named once.
#pragma once

#include <numbers>

namespace enginecalc {

inline constexpr double pi = std::numbers::pi;

constexpr double radians(double angle_in_degrees) {
    return angle_in_degrees * pi / 180;
}
constexpr double degrees(double angle_in_radians) {
    return angle_in_radians * 180 / pi;
}

/// ω in rad/s from a speed in 1/min.
constexpr double angular_speed(double rpm) {
    return rpm * pi / 30;
}

constexpr double mm_to_m(double mm) {
    return mm * 1e-3;
}
constexpr double m_to_mm(double m) {
    return m * 1e3;
}
constexpr double mm2_to_m2(double mm2) {
    return mm2 * 1e-6;
}
constexpr double mm3_to_m3(double mm3) {
    return mm3 * 1e-9;
}
constexpr double mpa_to_pa(double mpa) {
    return mpa * 1e6;
}
constexpr double pa_to_mpa(double pa) {
    return pa * 1e-6;
}
constexpr double kn_to_n(double kn) {
    return kn * 1e3;
}
constexpr double n_to_kn(double n) {
    return n * 1e-3;
}
constexpr double n_to_mn(double n) {
    return n * 1e-6;
}

/// In kg, of a volume in mm³ at a density in kg/m³.
constexpr double mass_of(double volume, double density) {
    return mm3_to_m3(volume) * density;
}
constexpr double kw_to_w(double kw) {
    return kw * 1e3;
}
constexpr double w_to_kw(double w) {
    return w * 1e-3;
}

constexpr double square(double x) {
    return x * x;
}
constexpr double cube(double x) {
    return x * x * x;
}
constexpr double circle_area(double diameter) {
    return pi * square(diameter) / 4;
}
constexpr double ring_area(double outer_diameter, double inner_diameter) {
    return circle_area(outer_diameter) - circle_area(inner_diameter);
}

/// In N, of a mass in kg that turns on a radius in mm at ω in rad/s.
constexpr double centrifugal_force(double mass, double radius, double omega) {
    return mass * mm_to_m(radius) * square(omega);
}

}  // namespace enginecalc
