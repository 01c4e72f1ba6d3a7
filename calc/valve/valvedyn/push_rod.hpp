// The push rod and the tappet under it. Lengths are in mm, densities in kg/m³, masses in g.
#pragma once

#include "calc/valve/drive.hpp"

namespace enginecalc::valve {

struct RodTip {
    double head_radius;    ///< r оп, of the bearing surface
    double head_distance;  ///< h н.ц, from the tube's end to the centre of the head
    double collar_height;  ///< h оп
    double plug_depth;     ///< h з, inside the tube
};

struct PushRod {
    double outer_diameter;  ///< of the tube
    double inner_diameter;  ///< d шт.в, of the tube
    double tube_density;    ///< ρ шт
    double tip_density;     ///< ρ нак
    double socket_radius;   ///< outside a concave upper tip
    RodTip upper;
    RodTip lower;
};

struct PushRodMasses {
    double length;          ///< l шт, overall
    double tube_length;     ///< l ст.шт
    double tube_mass;       ///< m ст.шт
    double upper_tip_mass;  ///< m в.н.шт
    double lower_tip_mass;  ///< m н.н.шт
    double mass;            ///< m шт, with both tips
};

/// `span` lies between the centres of the two heads.
PushRodMasses weigh_push_rod(const PushRod& rod, const DesignChoices& choices, double span);

struct Tappet {
    double guide_diameter;   ///< d тол.нап
    double guide_length;     ///< h тол.нап
    double cavity_diameter;  ///< d т.внут
    double cavity_depth;     ///< h т.внут
    double seat_radius;      ///< for the push rod
    double face_diameter;    ///< d тар.т
    double face_thickness;   ///< h тар.т
    double face_radius;      ///< of curvature; less than half the diameter means a flat face
    double density;          ///< ρ тол
};

double tappet_length(const Tappet& tappet);
double tappet_mass(const Tappet& tappet, const DesignChoices& choices);

}  // namespace enginecalc::valve
