// The forces in the crank mechanism over the working cycle. Every curve runs over the crank angle of cylinder 1.
#pragma once

#include "calc/crank/dynamics/mechanism.hpp"
#include "calc/frame/curve.hpp"

namespace enginecalc::crank {

/// What the position of the crank alone decides, whatever the speed and the load.
struct Position {
    double acceleration;  ///< j/(r·ω²)
    double side;          ///< N/P
    double rod;           ///< S/P
    double tangential;    ///< T/P
    double radial;        ///< K/P
};

/// Over the cycle's angles; as the crank turns twice in a cycle, only the first turn is held, a row for each quantity
/// of `Position`.
struct Kinematics {
    static constexpr int turn = cycle_degrees / 2;
    using Row = std::array<double, turn>;

    Row acceleration;
    Row side;
    Row rod;
    Row tangential;
    Row radial;

    /// From 0 until `cycle_degrees`.
    Position operator[](int angle) const {
        const int at = angle < turn ? angle : angle - turn;
        return {acceleration[at], side[at], rod[at], tangential[at], radial[at]};
    }
};

/// For a cylinder that fires `firing_angle` degrees after cylinder 1; they depend on the angle only through
/// `Phasor::at(-firing_angle)`.
Kinematics kinematics_of(const Mechanism& mechanism, double firing_angle);

/// Forces in kN; those along the cylinder, the rod and the crank are positive towards the crankshaft.
struct CylinderForces {
    Curve acceleration;  ///< j of the piston, m/s²
    Curve gas;           ///< Pг
    Curve inertia;       ///< Pj
    Curve total;         ///< P
    Curve side;          ///< N, on the cylinder wall
    Curve rod;           ///< S
    Curve tangential;    ///< T, positive in the sense of rotation
    Curve radial;        ///< K
    Curve pin_radial;    ///< Ks: K less the centrifugal force of the rod's big end
};

/// Over all cylinders of a regime, kN.
struct ForceExtremes {
    Extremes gas;
    Extremes inertia;
    Extremes side;
    Extremes radial;
    Extremes tangential;
};

/// Into `forces`; `pressure` in MPa, `omega` in rad/s.
void cylinder_forces(const Mechanism& mechanism, const CylinderMasses& masses, const Kinematics& kinematics,
                     const Curve& pressure, double omega, CylinderForces& forces);

/// In kN, of a mass in kg at the crank pin.
double pin_centrifugal_force(const Mechanism& mechanism, double mass, double omega);

}  // namespace enginecalc::crank
