// The parts that move with the valve. Lengths are in mm, densities in kg/m³, masses in g.
#pragma once

#include "calc/valve/drive.hpp"

namespace enginecalc::valve {

struct PoppetValve {
    double seat_angle;      ///< αф, degrees
    double lift;            ///< h кл.макс
    double density;         ///< ρ
    double stem_diameter;   ///< d ст
    double fillet_radius;   ///< r, from the head to the stem
    double head_thickness;  ///< c, at the seat face
    double rim_height;      ///< h, of the head's cylindrical part
    double head_diameter;   ///< d н
};

struct ValveBody {
    double length;          ///< l кл
    double stem_height;     ///< h ст
    double inner_diameter;  ///< of the head, where the seat face ends
    double face_width;      ///< b ф; 0 for a flat seat
    double mass;            ///< m кл
};

ValveBody shape_valve(const PoppetValve& valve, double length);

double spring_mass(const Winding& spring);

struct Retainer {
    double density;      ///< ρ тар
    double diameter;     ///< d тар
    double height;       ///< h тар, with the cone
    double cone_top;     ///< diameter
    double cone_bottom;  ///< diameter
    double cone_height;  ///< h тар.кл
};

/// With its lock.
double retainer_mass(const Retainer& retainer, double stem_diameter);

struct GuideCup {
    double density;           ///< ρ ст
    double outer_diameter;    ///< d ст.н
    double inner_diameter;    ///< d ст.в
    double bottom_thickness;  ///< t дн.ст
    double height;            ///< h ст
};

double cup_mass(const GuideCup& cup);

}  // namespace enginecalc::valve
