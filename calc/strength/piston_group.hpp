// What the programs for the piston and for the connecting rod have in common.
#pragma once

#include <string_view>

#include "calc/frame/units.hpp"
#include "platform/code_page.hpp"

namespace enginecalc::strength {

enum PinType { fixed_pin, floating_pin };

enum PistonMaterial { aluminium = 1, cast_iron };

/// For a table's value cell.
inline std::string_view pin_type_text(int pin_type) {
    return pin_type == fixed_pin ? "защемлен."_cp : "плавающий"_cp;
}

/// The reciprocating motion at one crankshaft speed.
struct Reciprocation {
    double stroke;     ///< S, mm
    double rod_ratio;  ///< λ, crank radius to rod length
    double speed;      ///< n, 1/min

    /// The centrifugal force of a mass in kg at the crank radius, MN.
    double centrifugal_force(double mass) const {
        return n_to_mn(enginecalc::centrifugal_force(mass, stroke / 2, angular_speed(speed)));
    }

    /// The inertia force of a mass in kg at top dead centre, MN; negative, as it opposes the gas force.
    double inertia_force(double mass) const { return -centrifugal_force(mass) * (1 + rod_ratio); }
};

}  // namespace enginecalc::strength
