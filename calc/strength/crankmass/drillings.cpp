#include "calc/strength/crankmass/drillings.hpp"

#include <algorithm>
#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::strength {
namespace {

/// Of the tilted cavity's axis, at a distance from the pin's middle towards the web where it opens; mm.
double cavity_offset_at(const CrankshaftDrawing& in, double distance) {
    return in.cavity_offset + std::tan(radians(in.cavity_tilt)) * distance;
}

/// `below_pin_axis` is where the channel enters the pin, mm; `tilt` is the channel's, in radians.
double channel_length_in_pin(const CrankshaftDrawing& in, const PinCavity& cavity, double tilt, double below_pin_axis) {
    const double cavity_tilt = radians(in.cavity_tilt);
    if (in.channel_outlet == outlets_on_both) {
        const double across_cavity = in.pin_bore > 0 ? in.pin_bore / std::sin(tilt + cavity_tilt) : 0;
        return (in.pin_diameter / 2 + below_pin_axis) / std::sin(tilt) - across_cavity;
    }
    if (in.pin_bore == 0 && below_pin_axis > 0) return below_pin_axis / std::sin(tilt);

    if (in.cavity_type == through_cavity) {
        const double gap = below_pin_axis + cavity_offset_at(in, in.pin_length / 2) - in.pin_bore / 2;
        return gap > 0 ? gap * std::cos(cavity_tilt) / std::sin(tilt + cavity_tilt) : 0;
    }
    if (in.cavity_type == one_sided_cavity) {
        // The channel comes from the closed end and runs to the cavity's bottom.
        const double solid_length = in.pin_length / std::cos(cavity_tilt) - cavity.length_in_pin;
        const double gap = below_pin_axis + cavity_offset_at(in, -in.pin_length / 2);
        return (solid_length + gap * std::sin(cavity_tilt)) / std::cos(tilt - cavity_tilt);
    }
    return 0;
}

/// From the pin's axis to the cavity's wall along an oil hole at `angle` degrees, mm.
double cavity_reach(const CrankshaftDrawing& in, double angle) {
    const double offset = in.rods == 2 ? cavity_offset_at(in, in.pin_length / 4) : in.cavity_offset;
    const double radius = in.pin_bore / 2;
    if (std::trunc(angle) == 0) return radius + offset;
    if (std::trunc(angle) == 180) return radius - offset;

    // With the cavity on the shaft's side of the pin, the angle counts from that side.
    const double phi = radians(in.cavity_offset < 0 && angle > 0 ? 180 - angle : angle);
    return offset * std::cos(phi) + std::sqrt(square(radius) - square(offset * std::sin(phi)));
}

double pin_hole_length(const CrankshaftDrawing& in, double angle) {
    const bool through = in.hole_type == through_holes;
    if (in.pin_bore == 0) return (in.pin_diameter - in.channel_diameter) / (through ? 1 : 2);
    return through ? in.pin_diameter - in.pin_bore : in.pin_diameter / 2 - cavity_reach(in, angle);
}

}  // namespace

PinCavity pin_cavity(const CrankshaftDrawing& in, const WebOutline& web) {
    const double tilt = radians(in.cavity_tilt);
    const double cut_angle = radians(web.cut_angle);
    const double at_pin_end = cavity_offset_at(in, in.pin_length / 2);
    const double at_web_face = cavity_offset_at(in, in.pin_length / 2 + in.web_thickness);

    // Where the cavity opens into the web's cut, it is the shorter for it.
    const double into_cut = std::max(web.overshoot + at_web_face, 0.0);
    const double cut_away = into_cut * std::sin(cut_angle) / std::cos(cut_angle - tilt);

    PinCavity cavity{};
    cavity.length_in_web = in.web_thickness / std::cos(tilt) - cut_away;
    cavity.offset_in_web = (at_pin_end + at_web_face - cut_away * std::sin(tilt)) / 2;
    cavity.position_in_web = cavity.length_in_web * std::cos(tilt) / 2;
    if (in.cavity_type == through_cavity) {
        cavity.length_in_pin = in.pin_length / std::cos(tilt);
        cavity.offset_in_pin = (in.cavity_offset + at_pin_end) / 2;
    } else if (in.cavity_type == one_sided_cavity) {
        cavity.length_in_pin = in.cavity_depth - cavity.length_in_web;
        cavity.offset_in_pin = at_pin_end - cavity.length_in_pin * std::sin(tilt) / 2;
    }
    return cavity;
}

OilChannel oil_channel(const CrankshaftDrawing& in, const PinCavity& cavity) {
    const double tilt = in.channel_joins_surfaces() ? std::atan(in.span_of_journals() / (in.crank_length() / 2))
                                                    : radians(in.channel_tilt);
    OilChannel channel{.tilt = degrees(tilt)};
    if (in.channel_diameter == 0) return channel;

    // It starts in the journal's middle: on the axis, or on the surface.
    const double sine = std::sin(tilt);
    const double rise = std::tan(tilt) * in.journal_length / 2;
    const double cavity_radius = in.journal_bore / 2;
    const bool from_axis = in.channel_outlet == no_outlet;
    const double rise_in_cavity =
        from_axis ? std::min(rise, cavity_radius)
                  : std::clamp(rise - (in.journal_diameter / 2 - cavity_radius), 0.0, in.journal_bore);
    channel.length_in_journal = (rise - rise_in_cavity) / sine;

    const double entry_radius = from_axis ? rise : in.journal_diameter / 2 - rise;
    const double exit_radius = entry_radius + std::tan(tilt) * in.web_thickness;
    const double still_in_cavity = cavity_radius > 0 ? std::max(cavity_radius - entry_radius, 0.0) : 0;
    channel.length_in_web = in.web_thickness / std::cos(tilt) - still_in_cavity / sine;
    channel.radius_in_web = exit_radius - channel.length_in_web * sine / 2;
    channel.length_in_pin = channel_length_in_pin(in, cavity, tilt, in.crank_radius() - exit_radius);
    return channel;
}

double journal_hole_length(const CrankshaftDrawing& in) {
    if (in.channel_outlet != no_outlet) return 0;
    const bool blind = in.hole_type == blind_holes;
    if (in.journal_bore > 0) return (in.journal_diameter - in.journal_bore) / (blind ? 1 : 2);
    return in.journal_diameter / (blind ? 2 : 1) - in.channel_diameter / 2;
}

double pin_holes_length(const CrankshaftDrawing& in) {
    if (in.channel_outlet == outlets_on_both) return 0;
    return pin_hole_length(in, in.first_hole_angle) + (in.rods == 2 ? pin_hole_length(in, in.second_hole_angle) : 0);
}

}  // namespace enginecalc::strength
