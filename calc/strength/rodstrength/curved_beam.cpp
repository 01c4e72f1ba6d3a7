#include "calc/strength/rodstrength/curved_beam.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

/// What the load of the top section alone gives in the section `at`.
SectionLoad carried_round(SectionLoad top, double radius, const WallSection& at) {
    return {top.normal_force * at.cosine, top.moment + top.normal_force * radius * (1 - at.cosine)};
}

}  // namespace

/// Follows from the top section neither turning nor moving sideways.
SectionLoad top_load_under_compression(const CurvedBeam& beam, double force) {
    const double phi = radians(beam.embedding_angle);
    const double sine = std::sin(phi);
    const double double_sine = std::sin(2 * phi);
    const double a1 = (phi - sine) * beam.radius;
    const double b1 = (2 * (1 - sine) + std::cos(phi) * (phi - pi / 2)) * force * beam.radius / pi;
    const double a2 = (sine - phi / 2 - double_sine / 4) * beam.radius;
    const double b2 = ((2 * square(sine) + 1) * (pi - 2 * phi) - 3 * double_sine) * force * beam.radius / (8 * pi);
    const double determinant = phi * a2 - a1 * sine;
    return {quotient(phi * b2 - b1 * sine, determinant), quotient(a2 * b1 - a1 * b2, determinant)};
}

WallSection::WallSection(double angle_from_top)
    : angle(angle_from_top), phi(radians(angle)), cosine(std::cos(phi)), sine(std::sin(phi)) {}

SectionLoad load_under_tension(const CurvedBeam& beam, double force, const WallSection& at) {
    // The top section's load is a straight-line fit over the embedding angle in degrees.
    const SectionLoad top{-force * (0.572 - 0.0008 * beam.embedding_angle),
                          -force * beam.radius * (0.00033 * beam.embedding_angle - 0.0297)};
    SectionLoad load = carried_round(top, beam.radius, at);
    load.normal_force -= force / 2 * (1 - at.cosine);
    load.moment += force / 2 * beam.radius * ((at.angle <= 90 ? 1 : at.sine) - at.cosine);
    return load;
}

SectionLoad load_under_compression(const CurvedBeam& beam, double force, SectionLoad top, const WallSection& at) {
    SectionLoad load = carried_round(top, beam.radius, at);
    if (at.angle > 90) {
        const double from_pin = force / pi * ((pi / 2 - at.phi) * at.sine - at.cosine);
        load.normal_force += from_pin;
        load.moment -= from_pin * beam.radius;
    }
    return load;
}

FibreStresses fibre_stresses(const CurvedBeam& beam, SectionLoad load) {
    // `offset` is the wall thickness, negative for the inner fibre, where the curvature raises the stress.
    const auto stress = [&](double offset) {
        const double bending = quotient(2 * (6 * beam.radius + offset), offset * (2 * beam.radius + offset));
        return quotient(load.moment * bending + load.normal_force * beam.normal_share, beam.width * beam.wall);
    };
    return {stress(beam.wall), stress(-beam.wall)};
}

}  // namespace enginecalc::strength
