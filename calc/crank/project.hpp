// What the crank-train programs read from the project in the same way.
#pragma once

#include <optional>

#include "calc/frame/families.hpp"
#include "calc/frame/layout.hpp"
#include "calc/frame/run.hpp"

namespace enginecalc::crank {

/// Stops the run if the engine has more cylinders than the families of curves hold.
void check_cylinder_count(Run& run);

/// Degrees from crank 1, for the cranks from 2 on.
inline Identifier crank_angle_id(int crank) {
    return numbered("HM%04d", crank);
}

/// Degrees of each crank from crank 1, which comes first with 0.
std::vector<float> read_crank_angles(Run& run, int cranks);

/// The counterweights on the webs: masses in kg, degrees from their own cranks, radii in mm.
inline constexpr Identifier counterweight_masses_id = "HU0004";
inline constexpr Identifier counterweight_angles_id = "HU0006";
inline Identifier counterweight_radius_id(int web) {
    return numbered("HU%04d", 30 + web);
}

/// Whether and how the masses of the parts deviate from the drawing.
enum class Scatter { none, random, as_stored };

Scatter read_scatter(Run& run);

/// Nothing if the curve's regime has not been calculated.
std::optional<Curve> read_calculated_curve(Run& run, Identifier id);

/// Cylinder 1's tangential forces, kN, if dynamics has calculated the regime.
std::optional<Curve> read_calculated_forces(Run& run, int regime);

/// Every cylinder's curve of a family of forces, kN.
std::vector<Curve> read_forces(Run& run, std::string_view family, int regime, int cylinders);
/// The same, with cylinder 1's curve as read before.
std::vector<Curve> read_forces(Run& run, std::string_view family, int regime, int cylinders, const Curve& first);

/// The engine's torque is that of the main journal behind the last crank.
inline Identifier engine_torque_id(Layout layout, int regime, JournalValue value = JournalValue::curve) {
    return journal_id("MKS", regime, layout.cranks(), value);
}

/// A study varies the working process from cylinder to cylinder and compares the outcomes.
struct Study {
    bool active;
    bool logs_points;
};

Study read_study(Run& run);

}  // namespace enginecalc::crank
