// The radiator's core: flat tubes with a corrugated ribbon between them or with plates across them.
#pragma once

#include "calc/systems/air_path.hpp"

namespace enginecalc::systems {

/// The counts act by their whole parts, except that a part of a plate adds to the mass.
struct CoreDesign {
    CoreType type;
    double height;            ///< H, mm
    double width;             ///< B, mm
    double depth;             ///< L, mm
    double tube_length;       ///< b, the long side of a tube's section, mm
    double tube_width;        ///< c, mm
    double tube_wall;         ///< δтр, mm
    double fin_thickness;     ///< δпл of the ribbon or plate, mm
    double ribbon_length;     ///< lг of half a corrugation, mm
    double tubes_across;      ///< iф, along the front in one pass
    double tubes_deep;        ///< iг
    double fins;              ///< iпл, corrugations or plates over the height
    double passes;            ///< iх of the coolant
    double metal_density;     ///< ρм, kg/m³
    double conductivity;      ///< λм of the metal, W/(m·K)
    double assembly_quality;  ///< Φ, 1 for perfect contact of fins and tubes
};

struct Core {
    double element_height;   ///< h, the pitch of the fins, mm, cut to one decimal
    double depth_pitch;      ///< Sг, mm
    double front_pitch;      ///< Sфр, mm, cut to one decimal
    double tubes;            ///< iтр
    double tube_section;     ///< fтр, open, m²
    double flow_section;     ///< Fж of one pass, m²
    double fin_surface;      ///< Fг, m²
    double tube_surface;     ///< Fтрн, outer, m²
    double cooling_surface;  ///< Fохл, all that the air touches, m²
    double inner_surface;    ///< Fтрвн of all tubes, m²
    double finning;          ///< φор, the cooling surface over the inner one
    double volume;           ///< Vрад, m³
    double compactness;      ///< fi, m²/m³, cut to a whole number
    double frontal_area;     ///< Fфр, m²
    double coolant_mass;     ///< Мж in the tubes, kg
    double mass;             ///< Мр, kg
};

/// The gaps between the tubes across the whole front.
double tube_gaps(const CoreDesign& design);

/// `coolant_density` in kg/m³.
Core lay_out_core(const CoreDesign& design, double coolant_density);

}  // namespace enginecalc::systems
