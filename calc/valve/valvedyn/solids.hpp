// Volumes of the simple bodies that the parts are made of.
#pragma once

#include "calc/frame/units.hpp"

namespace enginecalc::valve {

constexpr double cylinder(double diameter, double height) {
    return circle_area(diameter) * height;
}

constexpr double tube(double outer_diameter, double inner_diameter, double length) {
    return ring_area(outer_diameter, inner_diameter) * length;
}

constexpr double frustum(double diameter, double other_diameter, double height) {
    return pi / 12 * height * (square(diameter) + square(other_diameter) + diameter * other_diameter);
}

constexpr double sphere(double radius) {
    return 4 * pi / 3 * cube(radius);
}

constexpr double spherical_cap(double radius, double height) {
    return pi / 3 * square(height) * (3 * radius - height);
}

struct Rectangle {
    double width;
    double height;
};

/// A bar whose sides change linearly from one end to the other.
constexpr double tapered_bar(const Rectangle& from, const Rectangle& to, double length) {
    return ((2 * from.height + to.height) * from.width + (2 * to.height + from.height) * to.width) * length / 6;
}

}  // namespace enginecalc::valve
