// The shank's middle section, with an allowance for buckling in both planes.
#pragma once

#include "calc/strength/rodstrength/rod_duty.hpp"

namespace enginecalc::strength {

/// An I-section whose web lies in the plane in which the rod swings.
struct Shank {
    double mass_above;        ///< m шс, of the rod above the section, kg
    double depth;             ///< hш, mm
    double flange_thickness;  ///< tш, mm
    double flange_width;      ///< bш, mm
    double web_thickness;     ///< aш, mm
    StressRaisers raisers;
};

/// Compression is positive here. About the axis X the shank is hinged at both pins; about Y it is clamped in its ends.
struct ShankStrength {
    double compressive_force;  ///< Pсж, MN
    double tensile_force;      ///< Pj ст, MN
    double buckling_y;         ///< Ky
    double buckling_x;         ///< Kx
    double max_y;              ///< σmax y, MPa
    double max_x;              ///< σmax x, MPa
    double min;                ///< σmin, MPa
    double safety_y;           ///< nσy
    double safety_x;           ///< nσx
};

/// `end_bores` is the sum of the diameters of both ends' bores, mm.
ShankStrength check_shank(const RodDuty& duty, const Shank& shank, double end_bores, const ShankStrength& previous);

}  // namespace enginecalc::strength
