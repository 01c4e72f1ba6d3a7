// The crank mechanism and the split of its masses into those that reciprocate and those that rotate.
#pragma once

#include <span>
#include <vector>

#include "calc/frame/layout.hpp"

namespace enginecalc::crank {

struct Mechanism {
    Layout layout;
    double rod_ratio;         ///< λ, crank radius over rod length
    double bore;              ///< D, mm
    double offset;            ///< a, of the cylinder axis from the crankshaft axis, mm
    double stroke;            ///< S, mm
    double ambient_pressure;  ///< p0, under the piston, MPa
    double rod_mass;          ///< mш of the connecting-rod group, kg
    double crank_mass;        ///< mк, unbalanced, reduced to the crank radius, kg
    double piston_mass;       ///< mпг of the piston group, kg
    double piston_share;      ///< lшк/lш, the part of the rod's mass that moves with the piston

    double crank_radius() const { return stroke / 2; }
};

/// How far the parts of one cylinder are from the drawing, %.
struct Deviation {
    double piston_mass = 0;
    double rod_mass = 0;
    double piston_share = 0;
};

/// kg
struct CylinderMasses {
    double rod_at_piston;  ///< mшп
    double rod_at_crank;   ///< mшк
    double reciprocating;  ///< mj
};

struct Masses {
    std::vector<CylinderMasses> cylinders;
    std::vector<double> rotating;  ///< mr of each crank with its rods, kg
};

/// `deviations` has one element for each cylinder.
Masses split_masses(const Mechanism& mechanism, std::span<const Deviation> deviations);

/// The masses of an engine built exactly to the drawing.
Masses nominal_masses(const Mechanism& mechanism);

/// A deviation within a tolerance field centred on zero, both in %, in steps of 0.1 %.
/// `chance` runs from 0 until 1; only the whole per cents of the field are used.
float deviation_within(float tolerance, double chance);

}  // namespace enginecalc::crank
