// The crankshaft to be balanced. Angles are in degrees from crank 1; cranks count from the free end.
#pragma once

#include <span>
#include <vector>

#include "calc/frame/layout.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {

struct Crankshaft {
    Layout layout;
    double speed;               ///< nн, 1/min
    double stroke;              ///< S, mm
    double pitch;               ///< L, of the main journals, mm
    double rotating_mass;       ///< mr of one crank, kg
    double reciprocating_mass;  ///< mj of one cylinder, kg
    double rod_ratio;           ///< λ
    double bank_angle;          ///< γ
    double bank_offset;         ///< a, along the shaft between the cylinders of one crank, mm
    double firing_step;         ///< between cranks whose cylinders fire one after the other
    double pin_angle;           ///< δ, between the two pins of a V engine's crank
    double web_distance;        ///< b, from the middle of a main journal to that of its web, mm

    std::vector<float> crank_angles;  ///< φ of each crank

    int cranks() const { return layout.cranks(); }
    double crank_radius() const { return stroke / 2; }
    double omega() const { return angular_speed(speed); }
    /// Between the middles of the end journals, mm.
    double length() const { return pitch * cranks(); }
    /// How far the middle of a crank, counted from 0, lies in front of the middle of the shaft, mm.
    double arm_of(int crank) const { return length() / 2 - pitch * (crank + 0.5); }

    /// Such banks turn the first-order forces into a rotating one, which counterweights can cancel.
    bool has_square_banks() const { return bank_angle == 90; }

    /// In N, of a mass in kg at the crank pin.
    double force_at_pin(double mass) const { return centrifugal_force(mass, crank_radius(), omega()); }
    /// The mass in kg that gives a force in N on a radius in mm.
    double mass_for(double force, double radius) const { return force / centrifugal_force(1, radius, omega()); }
};

/// Each crank stands one firing step further for every firing interval by which its cylinder follows cylinder 1.
std::vector<float> crank_angles_from_firing(const Crankshaft& shaft, std::span<const double> firing_angles);

/// A mass that turns with the crankshaft, on a web or outside the end journals.
struct Counterweight {
    float mass = 0;      ///< kg
    float radius = 0;    ///< of its centre of mass, mm
    float distance = 0;  ///< along the shaft from the middle of the nearest main journal, mm
    float angle = 0;

    /// N
    double force(const Crankshaft& shaft) const { return centrifugal_force(mass, radius, shaft.omega()); }
};

/// The counterweights on the nose of the shaft and on the flywheel.
struct ExternalWeights {
    bool fitted;
    Counterweight front;
    Counterweight rear;
};

}  // namespace enginecalc::crank
