// How much of the pin's cavity, the oil channel and the oil holes lies in each element of a crank.
#pragma once

#include "calc/strength/crankmass/web.hpp"

namespace enginecalc::strength {

/// Offsets are of the cavity's axis from the pin's, positive away from the shaft axis.
struct PinCavity {
    double length_in_web;                 ///< l_ph, mm
    double offset_in_web;                 ///< e_ph, mean, mm
    double position_in_web;               ///< x_ph, of its middle from the pin's end, mm
    double length_in_pin;                 ///< l_ps, mm
    std::optional<double> offset_in_pin;  ///< e_ср, mm; unknown for an unknown type of cavity
};

struct OilChannel {
    double tilt;               ///< alf_к, degrees
    double length_in_journal;  ///< l_kk, mm
    double length_in_web;      ///< l_kh, mm
    double radius_in_web;      ///< r_kh, of its middle from the shaft axis, mm
    double length_in_pin;      ///< l_ks, mm
};

PinCavity pin_cavity(const CrankshaftDrawing& in, const WebOutline& web);

OilChannel oil_channel(const CrankshaftDrawing& in, const PinCavity& cavity);

/// l_mk, mm.
double journal_hole_length(const CrankshaftDrawing& in);

/// l_ms of all the pin's oil holes together, mm; not a number if a blind hole passes the cavity by.
double pin_holes_length(const CrankshaftDrawing& in);

}  // namespace enginecalc::strength
