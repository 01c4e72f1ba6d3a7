// One crank cut out of the shaft at the middles of its main journals: a beam on two supports, at rated speed.
// Side 0 is the one towards the nose.
#pragma once

#include <vector>

#include "calc/frame/curve.hpp"
#include "calc/frame/layout.hpp"
#include "calc/frame/phasor.hpp"

namespace enginecalc::strength {

/// A web with its counterweight. Positions are along the shaft, from the middle of this side's journal.
struct CrankSide {
    double web_mass;         ///< m_h, reduced to the crank radius, kg
    double web_position;     ///< a, mm
    double weight_mass;      ///< m_pr, kg
    double weight_radius;    ///< r_pr, mm
    double weight_position;  ///< c, mm
    double weight_angle;     ///< β, from the crank's plane, degrees
};

/// A force through the working cycle, in the axes of the crank.
struct ForceCycle {
    Curve radial;
    Curve tangential;

    Phasor at(int angle) const { return {radial[angle], tangential[angle]}; }
};

struct CrankSection {
    double rated_speed;     ///< nн, 1/min
    double stroke;          ///< S, mm
    int rods;               ///< on the crankpin
    double journal_length;  ///< l_k, mm
    double pin_length;      ///< l_s, mm
    double web_thickness;   ///< h, mm
    double pin_mass;        ///< m_s, reduced to the crank radius, kg
    double split_angle;     ///< γ, between the halves of a V engine's crankpin, degrees

    Layout engine;
    int number;  ///< Nc, from 1
    std::array<CrankSide, 2> sides;
    std::vector<ForceCycle> cylinders;  ///< K, towards the shaft axis, and T of one cylinder or of a V pair, kN

    /// r, mm.
    double radius() const { return stroke / 2; }
    /// l, mm.
    double length() const { return journal_length + 2 * web_thickness + pin_length; }
    /// b, from a journal's middle to that of the nearest rod, mm.
    double rod_position() const { return journal_length / 2 + web_thickness + pin_length / 2 / rods; }
};

/// In N. Here and in the reactions a force is a phasor from the crank's plane: its cosine part is radial, away from the
/// shaft axis, and its sine part tangential.
struct SideForces {
    Phasor web;            ///< K_h
    Phasor counterweight;  ///< K_p
};

SideForces centrifugal_forces(const CrankSection& crank, const CrankSide& side);

/// Rk and Rt: what the crank puts on each of its two main bearings, N.
using Reactions = std::array<ForceCycle, 2>;

Reactions main_journal_reactions(const CrankSection& crank);

}  // namespace enginecalc::strength
