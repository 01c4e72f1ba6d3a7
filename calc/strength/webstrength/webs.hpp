// The two webs of a crank section, at their rectangular section between the journal and the pin.
#pragma once

#include "calc/strength/crank_section.hpp"
#include "calc/strength/stress_check.hpp"

namespace enginecalc::strength {

struct WebsInput {
    double profile;  ///< 1 oval, 2 circular, 3 prismatic; only listed
    double width;    ///< b_h, mm
    double area;     ///< f_h, m²
    CrankSteel steel;
    Endurance steel_in_tension;
    StressRaisers for_shear;
    StressRaisers for_normal;
    std::array<Curve, 2> torques;  ///< in the main journals before and behind the crank, N·m
};

struct WebStrength {
    double torsion_modulus;     ///< Wt_h, m³
    double bending_modulus;     ///< Ws_h, in the crank's plane, m³
    double transverse_modulus;  ///< Ws_hп, in the web's own plane, m³
    StressCheck torsion;
    StressCheck bending;
    StressCheck tension;
    StressCheck transverse_bending;
    StressCheck normal;  ///< the sum of the last three, at a corner of the section
    double safety;       ///< n_сум, under torsion and normal stress together
};

/// `take` receives the stresses in the order of the checks above.
WebStrength check_webs(const CrankSection& crank, const Reactions& reactions, const WebsInput& in,
                       const TakeStress& take);

}  // namespace enginecalc::strength
