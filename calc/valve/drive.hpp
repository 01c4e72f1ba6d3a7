// What both valve-train programs know of the drive: its design choices and the winding of its springs.
#pragma once

#include "calc/frame/run.hpp"

namespace enginecalc::valve {

struct DesignChoices {
    double layout;       ///< 1 leaves the angle from the cam to the rocker at 0
    double upper_tip;    ///< of the push rod: 1 convex, 2 concave
    double tappet_face;  ///< 2 convex
    double strokes;      ///< τ, per cycle
    double springs;      ///< 1: there is no inner spring

    bool has_inner_spring() const { return springs != 1; }
};

DesignChoices read_design_choices(Run& run);

/// A helical spring of round wire.
struct Winding {
    double index;          ///< c, the mean coil diameter over the wire's
    double wire;           ///< d, diameter, mm
    double working_coils;  ///< i раб
    double end_coils;      ///< i оп
    double helix_angle;    ///< α, degrees
    double density;        ///< ρ, kg/m³

    double coil_diameter() const { return index * wire; }
    double total_coils() const { return working_coils + end_coils; }
    /// In g, of `length` mm of the wire.
    double wire_mass(double length) const;
};

/// The value is the number of the spring's first identifier.
enum class SpringPlace { outer = 21, inner = 26 };

Winding read_winding(Run& run, SpringPlace place, const Limit& working_coils);

/// The inputs and results of the drive are numbered through.
Identifier drive_id(int number);

/// The mass of a volume in mm³ at a density in kg/m³.
double grams(double volume, double density);

/// 0 where the divisor is: a size of 0 stands for a part that the drive does not have.
constexpr double ratio_or_zero(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

}  // namespace enginecalc::valve
