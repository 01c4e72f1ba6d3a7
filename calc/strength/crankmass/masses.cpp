/*
 * Works out the mass of each crankshaft element by subtracting cuts, cavities and drillings from
 * solid volumes in mm³ and multiplying by the density. The shape shared by all webs is prepared
 * once; each web then takes from it only the features that apply to its place on the shaft.
 * Unbalance is carried as a reduced mass, that is, volume times distance from the shaft axis
 * divided by the crank radius. The pin, journal and web figures must be complete before the totals
 * for the crank and the shaft are formed from them.
 */
#include "calc/strength/crankmass/masses.hpp"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "calc/frame/units.hpp"
#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

/// What all the webs have in common.
struct CrankShape {
    WebOutline web;
    WebSolids solids;
    PinCavity cavity;
    OilChannel channel;
};

struct WebFeatures {
    bool is_first;  ///< of its crank
    bool has_cavity;
    bool has_channel;
    bool has_counterweight;
};

// The extremes of mass and of reduced mass are sought separately and may fall on different webs;
// the position is reported with the reduced mass.
struct WebMass {
    double mass;      ///< m_h, kg
    double reduced;   ///< m_hr, kg
    double position;  ///< x_c, mm
};

/// A single channel goes through a crank's first web and a one-sided cavity through its second; with an even number of
/// cranks, the rear half of the shaft mirrors the front half.
WebFeatures features_of(const CrankshaftDrawing& in, int web) {
    // Webs count from 0 along the shaft, two to a crank. With 4 cranks, webs 4 to 7 are mirrored:
    // a single channel goes through webs 0, 2, 5 and 7, and a one-sided cavity through 1, 3, 4 and
    // 6. With 3 cranks nothing is mirrored.
    const bool is_first = web % 2 == 0;
    const bool mirrored = in.cranks % 2 == 0 && web >= in.cranks;
    const bool on_channel_side = is_first != mirrored;
    return {.is_first = is_first,
            .has_cavity = in.cavity_type != one_sided_cavity || !on_channel_side,
            .has_channel = in.channels != 1 || on_channel_side,
            .has_counterweight = in.counterweights[web] != 0};
}

WebMass weigh_web(const CrankshaftDrawing& in, const CrankShape& shape, WebFeatures features) {
    const auto& [web, solids, cavity, channel] = shape;
    const double r = in.crank_radius();
    const double h = in.web_thickness;
    // A counterweight takes the place of the cut at the journal's end, so only a web without one
    // loses that metal.
    const bool cut_twice = !features.has_counterweight;
    const Metal second_cut = cut_twice ? solids.journal_end_cut : Metal{};
    // Where the cut reaches past the centre of the end, it has already removed part of the bore's
    // length. With a thickness of 20 mm and a cut 3 mm deep there, only 17 mm of bore is left to
    // subtract.
    const double journal_bore = circle_area(in.journal_bore) * (cut_twice ? h - web.cut_at_centre : h);
    const double pin_bore = features.has_cavity ? circle_area(in.pin_bore) * cavity.length_in_web : 0;
    const double channel_bore = features.has_channel ? circle_area(in.channel_diameter) * channel.length_in_web : 0;

    const double volume = solids.body.volume - solids.pin_end_cut.volume - second_cut.volume - journal_bore - pin_bore;
    // The journal's bore is missing here because it is centred on the shaft axis and adds no
    // unbalance. A pin bore of 1000 mm³ offset by 4 mm at a crank radius of 40 mm counts as 1000 *
    // 44 / 40 = 1100 mm³.
    const double reduced = solids.body.reduced - solids.pin_end_cut.reduced - second_cut.reduced -
                           (pin_bore * (r + cavity.offset_in_web) + channel_bore * channel.radius_in_web) / r;

    // About the web's middle plane, positive towards the pin. The two cuts are on opposite faces.
    double moment = (solids.pin_end_cut.volume - second_cut.volume) * (h / 2 - in.cut_depth / 3);
    const int cavity_weight = features.is_first ? 2 - in.cavity_type : 1;  // 0 for a one-sided one in a first web
    // Metal removed on the pin's side shifts the centre of mass towards the journal, hence the
    // minus sign.
    moment -= cavity_weight * pin_bore * (h / 2 - cavity.position_in_web);
    if (cut_twice && web.overshoot > 0) moment += journal_bore * (web.cut_at_centre - h / 2);

    // The moment has no term for the channel, so the volume that divides it leaves the channel in,
    // and only the mass subtracts it. For a 30 mm journal and a 20 mm web the position is 25 mm
    // plus the shift.
    return {.mass = mass_of(volume - channel_bore, in.density),
            .reduced = mass_of(reduced, in.density),
            .position = (in.journal_length + h) / 2 + moment / volume};
}

/// Returns the mass of all the webs, kg.
double weigh_webs(const CrankshaftDrawing& in, const CrankShape& shape, CrankshaftMasses& out) {
    std::vector<WebMass> webs;
    double total = 0;
    // At least one crank is needed, as the searches for extremes below require a non-empty list.
    for (int i = 0; i < 2 * in.cranks; ++i) {
        // The reference is valid only until the next emplace_back, which may move the vector's
        // elements.
        const WebMass& web = webs.emplace_back(weigh_web(in, shape, features_of(in, i)));
        out.reduced_webs[i] = web.reduced;
        out.web_positions[i] = web.position;
        total += web.mass;
    }
    // An unknown profile has a body of zero volume, so its bores alone would make the mass
    // negative.
    out.heaviest_web = std::max(std::ranges::max(webs, {}, &WebMass::mass).mass, 0.0);
    out.lightest_web = std::ranges::min(webs, {}, &WebMass::mass).mass;

    const WebMass greatest = std::ranges::max(webs, {}, &WebMass::reduced);
    const WebMass least = std::ranges::min(webs, {}, &WebMass::reduced);
    out.greatest_reduced_web = std::max(greatest.reduced, 0.0);
    if (greatest.reduced > 0) out.greatest_web_position = greatest.position;
    out.least_reduced_web = least.reduced;
    out.least_web_position = least.position;
    return total;
}

void weigh_pin_and_journal(const CrankshaftDrawing& in, const CrankShape& shape, CrankshaftMasses& out) {
    const double channels_area = in.channels * circle_area(in.channel_diameter);
    const double cavity = circle_area(in.pin_bore) * shape.cavity.length_in_pin;
    const double pin = circle_area(in.pin_diameter) * in.pin_length - cavity -
                       channels_area * shape.channel.length_in_pin -
                       circle_area(in.pin_hole_diameter) * pin_holes_length(in);
    const double journal = ring_area(in.journal_diameter, in.journal_bore) * in.journal_length -
                           channels_area * shape.channel.length_in_journal -
                           circle_area(in.journal_hole_diameter) * journal_hole_length(in);

    // This has to precede the reduced pin mass, which uses the offset, whether newly found or kept
    // from before.
    out.cavity_offset = shape.cavity.offset_in_pin.value_or(out.cavity_offset);
    out.pin = mass_of(pin, in.density);
    // The pin itself sits at the crank radius, so only the cavity's offset makes a difference. A
    // cavity of 10000 mm³ offset outwards by 2 mm at a radius of 40 mm takes off a further 500
    // mm³.
    out.reduced_pin = mass_of(pin - cavity * out.cavity_offset / in.crank_radius(), in.density);
    out.journal = mass_of(journal, in.density);
}

/// Returns the mass of the counterweights on the webs, kg.
double weigh_counterweights(const CrankshaftDrawing& in, CrankshaftMasses& out) {
    const auto masses = std::span(in.counterweights).first(2 * in.cranks);
    const double total = std::accumulate(masses.begin(), masses.end(), 0.0);
    // Webs with a zero entry do not count, so 0.5, 0, 0 and 0.7 kg give two counterweights with a
    // mean of 0.6 kg.
    out.counterweights = std::ranges::count_if(masses, [](float mass) { return mass != 0; });
    out.mean_counterweight = quotient(total, out.counterweights);
    return total;
}

double nose_and_flange_mass(const CrankshaftDrawing& in) {
    const double flange_area = circle_area(in.flange_diameter) - in.flange_holes * circle_area(in.flange_hole_diameter);
    // The bolt holes go through the whole thickness, while the bore has a depth of its own.
    const double flange = flange_area * in.flange_thickness - circle_area(in.flange_bore) * in.flange_bore_depth;
    return mass_of(flange + circle_area(in.nose_diameter) * in.nose_length, in.density);
}

}  // namespace

CrankshaftMasses crankshaft_masses(const CrankshaftDrawing& in, const CrankshaftMasses& previous) {
    const WebOutline web = web_outline(in);
    const PinCavity cavity = pin_cavity(in, web);
    const CrankShape shape{web, web_solids(in, web), cavity, oil_channel(in, cavity)};

    CrankshaftMasses out = previous;
    out.web = web;
    out.channel_tilt = shape.channel.tilt;
    out.section_width = shape.solids.section_width.value_or(previous.section_width);
    // For a section 80 mm wide in a 20 mm web with 3 mm cut away at the centre, this is 80 * 17 =
    // 1360 mm², or 0.00136 m².
    out.section_area = mm2_to_m2(out.section_width * (in.web_thickness - web.cut_at_centre));

    weigh_pin_and_journal(in, shape, out);
    const double webs = weigh_webs(in, shape, out);
    const double counterweights = weigh_counterweights(in, out) + in.first_outer_weight + in.second_outer_weight;
    out.crank = out.journal + out.pin + out.heaviest_web + out.lightest_web;
    // The journal is left out, since it lies on the shaft axis and has no reduced mass.
    out.reduced_crank = out.reduced_pin + out.greatest_reduced_web + out.least_reduced_web;
    // Journals outnumber cranks by one: 4 cranks have 5 journals and 4 pins.
    out.crankshaft =
        (in.cranks + 1) * out.journal + in.cranks * out.pin + webs + counterweights + nose_and_flange_mass(in);
    return out;
}

}  // namespace enginecalc::strength
