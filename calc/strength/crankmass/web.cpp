#include "calc/strength/crankmass/web.hpp"

#include <algorithm>
#include <cmath>

#include "calc/frame/units.hpp"

namespace enginecalc::strength {
namespace {

struct Cut {
    double volume;    ///< mm³
    double centroid;  ///< from the web's end, mm
};

/// An estimate between the centroids of the cut's triangular side view and of its rounded face of this area.
double rounded_cut_centroid(const CrankshaftDrawing& in, const WebOutline& web, double face_area) {
    const double side_area = in.cut_depth * web.cut_length / 2;
    const double side_centroid = web.cut_length / 3;
    const double face_centroid = web.cut_length * (1 - 4 / (3 * pi));
    return side_centroid + (face_centroid - side_centroid) * face_area / (side_area + face_area);
}

/// The hoof that the cut takes off a round end.
Cut round_end_cut(const CrankshaftDrawing& in, const WebOutline& web, double radius) {
    const double chord_distance = radius - web.cut_length;
    const double half_chord = std::sqrt(square(radius) - square(chord_distance));
    const double sector = square(radius) * std::atan(half_chord / chord_distance);
    const double moment = half_chord * (square(radius) - square(half_chord) / 3) - sector * chord_distance;
    return {moment * in.cut_depth / radius, rounded_cut_centroid(in, web, sector)};
}

Cut oval_cut(const CrankshaftDrawing& in, const WebOutline& web) {
    if (web.overshoot < 0) return round_end_cut(in, web, web.end_radius);

    // The cut takes the whole round end and runs out in the widening part.
    const double r = in.crank_radius();
    const double side_angle = std::tan(web.bulge / r);
    const double edge_width = web.width - 2 * std::tan(side_angle) * (r - web.overshoot);
    const double end_area = pi * square(web.end_radius) / 2;
    const double hoof = (in.cut_depth - web.cut_at_centre) * 2 * square(web.end_radius) / 3;
    const double wedge = (4 * web.end_radius + edge_width) * web.overshoot * web.cut_at_centre / 6;
    const double face_area = end_area + (2 * web.end_radius + edge_width) * web.overshoot / 2;
    return {hoof + end_area * web.cut_at_centre + wedge, rounded_cut_centroid(in, web, face_area)};
}

/// The flat of a prismatic web's end is the side of an octagon around the journal, mm.
double end_flat(const CrankshaftDrawing& in) {
    return std::tan(pi / 8) * in.journal_diameter;
}

/// The leg of each chamfer beside that flat, mm.
double chamfer(const CrankshaftDrawing& in, const WebOutline& web) {
    return (web.width - end_flat(in)) / 2;
}

/// A wedge behind the flat, and pyramids behind the chamfers.
Cut prismatic_cut(const CrankshaftDrawing& in, const WebOutline& web) {
    const double length = web.cut_length;
    const double wedge = in.cut_depth * end_flat(in) * length / 2;
    const double wedge_centroid = length / 3 + length / 6 / (in.cut_depth / (2 * end_flat(in)) + 1);
    const double pyramids = in.cut_depth * chamfer(in, web) * length / 3;
    const double pyramid_centroid = length / 3 + length / 3 / (in.cut_depth / (2 * chamfer(in, web)) + 1);
    return {wedge + pyramids, (wedge * wedge_centroid + pyramids * pyramid_centroid) / (wedge + pyramids)};
}

Cut cut_of(const CrankshaftDrawing& in, const WebOutline& web) {
    if (web.cut_length == 0) return {};
    switch (web.profile) {
        case oval_web: return oval_cut(in, web);
        case circular_web: return round_end_cut(in, web, web.height / 2);
        case prismatic_web: return prismatic_cut(in, web);
        default: return {};
    }
}

/// The oval and the circle have their centres at half the crank radius.
WebSolids uncut_web(const CrankshaftDrawing& in, const WebOutline& web) {
    const double r = in.crank_radius();
    const double h = in.web_thickness;
    switch (web.profile) {
        case oval_web: {
            const double side_segments = 4 * r * web.bulge / 3 + cube(web.bulge) / r;
            const double volume = h * (2 * r * web.end_radius + circle_area(2 * web.end_radius) + side_segments);
            return {.body = {volume, volume / 2}, .section_width = 2 * web.end_radius};
        }
        case circular_web: {
            const double volume = h * circle_area(web.height);
            const double chord = 2 * std::sqrt(web.end_radius * (web.height - web.end_radius));
            return {.body = {volume, volume / 2}, .section_width = chord};
        }
        case prismatic_web: {
            const double volume = h * (web.width * web.height - 2 * square(chamfer(in, web)));
            const double centre = web.height / 2 - web.end_radius;
            return {.body = {volume, volume * centre / r}, .section_width = web.width};
        }
        default: return {};
    }
}

/// The cut at the journal's end lies mostly beyond the shaft axis; this is its moment there, mm⁴.
double journal_end_moment(const WebOutline& web, Cut cut) {
    if (web.overshoot <= 0) return cut.volume * (web.end_radius - cut.centroid);

    // What crosses the axis cancels against as much on the other side.
    const double crossing = 2 * web.overshoot * web.cut_at_centre * web.end_radius;
    const double rest = cut.volume - crossing;
    const double centroid = (rest * cut.centroid - crossing * web.end_radius) / (rest - crossing);
    return rest * (web.end_radius - centroid);
}

}  // namespace

WebOutline web_outline(const CrankshaftDrawing& in) {
    WebOutline web;
    web.height = in.span_of_journals() + 2 * in.web_margin;
    web.end_radius = (web.height - in.crank_radius()) / 2;
    web.bulge = std::max(in.web_width / 2 - web.end_radius, 0.0);
    if (in.span_of_journals() > web.end_radius) web.end_radius = in.journal_diameter / 2;
    web.width = std::max(in.web_width, in.journal_diameter);
    web.profile = in.profile == oval_web && web.width > 0.9 * web.height ? circular_web : in.profile;

    web.cut_angle = in.cut_angle;
    web.cut_length = 0;
    if (in.cut_depth > 0) {
        const double longest = web.height - 2 * web.end_radius;
        const double slope = std::tan(radians(in.cut_angle));
        const bool too_long = in.cut_depth > longest * slope;
        web.cut_length = too_long ? longest : in.cut_depth / slope;
        if (too_long) web.cut_angle = degrees(std::atan(in.cut_depth / longest));
    }
    web.overshoot = web.cut_length - web.end_radius;
    web.cut_at_centre = std::tan(radians(web.cut_angle)) * std::max(web.overshoot, 0.0);
    return web;
}

WebSolids web_solids(const CrankshaftDrawing& in, const WebOutline& web) {
    const double r = in.crank_radius();
    const Cut cut = cut_of(in, web);
    WebSolids solids = uncut_web(in, web);
    solids.pin_end_cut = {cut.volume, cut.volume * (r + web.end_radius - cut.centroid) / r};
    solids.journal_end_cut = {cut.volume, journal_end_moment(web, cut) / r};
    return solids;
}

}  // namespace enginecalc::strength
