// The small end: a ring around its pressed-in bushing, embedded where it joins the shank.
#pragma once

#include "calc/strength/rodstrength/rod_duty.hpp"

namespace enginecalc::strength {

struct SmallEnd {
    int pin_type;              ///< a `PinType`
    double pin_diameter;       ///< dп, mm
    double diameter;           ///< dг, mm
    double bore;               ///< dгв, mm
    double length;             ///< a, mm
    double embedding_angle;    ///< φз, from the top, degrees
    double top_mass;           ///< m вг, above the pin axis, kg
    double interference;       ///< Δзв of the cold bushing, mm
    double warming;            ///< Δtср in service, K
    double bushing_modulus;    ///< Ев, MPa
    double bushing_expansion;  ///< αв, 1/K
    StressRaisers raisers;
};

/// Forces are positive towards the crankshaft; in stresses tension is positive.
struct SmallEndStrength {
    double section_force;   ///< Pjр on the horizontal section at maximum idle speed, MN
    double section_max;     ///< σp max, MPa
    double section_min;     ///< σp min, MPa
    double section_safety;  ///< nσp

    double thermal_interference;  ///< Δt, mm
    double total_interference;    ///< Δs, mm
    double fit_pressure;          ///< ps, MPa
    double outer_from_fit;        ///< σ'a, in the outer fibre, MPa
    double inner_from_fit;        ///< σ'i, in the inner fibre, MPa

    double tensile_force;           ///< Pjп at rated speed, MN
    double pin_pressure;            ///< p' from that force, MPa
    double outer_from_tension;      ///< σaj, the greatest around the ring, MPa
    double inner_from_tension;      ///< σij, the greatest, MPa
    double compressive_force;       ///< Pсж, MN
    double outer_from_compression;  ///< σac, the least, MPa
    double inner_from_compression;  ///< σic, the greatest, MPa

    double embedding_max;     ///< σmax in the outer fibre at the embedding, MPa
    double embedding_min;     ///< σmin, MPa
    double embedding_safety;  ///< nσ
    double narrowing;         ///< Δпг of the bore, mm
};

SmallEndStrength check_small_end(const RodDuty& duty, const SmallEnd& end, const SmallEndStrength& previous);

}  // namespace enginecalc::strength
