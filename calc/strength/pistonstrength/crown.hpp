// The crown as a round plate with a clamped edge, under the gas pressure and its own temperature drops.
#pragma once

#include <array>

#include "calc/strength/pistonstrength/loads.hpp"

namespace enginecalc::strength {

/// Tension is positive.
struct PointStresses {
    double radial_mechanical;            ///< σr from the gas pressure, MPa
    double radial_from_radial_drop;      ///< σrтр, MPa
    double radial_from_axial_drop;       ///< σrто, MPa
    double radial;                       ///< their sum, MPa
    double tangential_mechanical;        ///< σt, MPa
    double tangential_from_radial_drop;  ///< σtтр, MPa
    double tangential_from_axial_drop;   ///< σtто, MPa
    double tangential;                   ///< their sum, MPa
    double greatest_principal;           ///< σ1, MPa
    double middle_principal;             ///< σ2, MPa
    double least_principal;              ///< σ3, MPa
    double equivalent;                   ///< σэкв, MPa
};

struct CrownStresses {
    double heat_flux;           ///< Qд, kW/m²
    double heated_wall_height;  ///< hтр, of the wall that expands with the crown, mm

    /// A and B at the centre, C and D at the edge; A and C on the fire side, B and D on the cooled side.
    std::array<PointStresses, 4> points;
};

CrownStresses crown_stresses(const PistonDuty& in);

}  // namespace enginecalc::strength
