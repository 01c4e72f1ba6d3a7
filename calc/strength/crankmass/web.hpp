// A web before it is drilled: its outline, and the slanted cut that lightens its end.
#pragma once

#include <optional>

#include "calc/strength/crankmass/drawing.hpp"

namespace enginecalc::strength {

struct WebOutline {
    int profile;           ///< as calculated: a wide oval counts as circular
    double height;         ///< l_щ, mm
    double width;          ///< b_щ, at least the journal's diameter, mm
    double end_radius;     ///< r_h, mm
    double bulge;          ///< a_h, of an oval's side beyond its ends, mm
    double cut_length;     ///< r_c, from the web's end, mm
    double cut_angle;      ///< al_с, steeper than drawn if the cut would be too long, degrees
    double overshoot;      ///< y_h, of the cut beyond the centre of the end; negative if it stops short, mm
    double cut_at_centre;  ///< the cut's depth at that centre, mm
};

/// Metal, and the volume at the crank radius that has the same unbalance.
struct Metal {
    double volume;   ///< mm³
    double reduced;  ///< mm³
};

struct WebSolids {
    Metal body;
    Metal pin_end_cut;
    Metal journal_end_cut;  ///< made only where no counterweight sits

    /// Of the section between the journal and the pin, mm; unknown for an unknown profile.
    std::optional<double> section_width;
};

WebOutline web_outline(const CrankshaftDrawing& in);

WebSolids web_solids(const CrankshaftDrawing& in, const WebOutline& web);

}  // namespace enginecalc::strength
