/*
 * Derives the coolant's flow through the tubes and its pressure loss, each step using earlier
 * ones: diameter, then Reynolds number, then resistance, then losses.
 */
#include "calc/systems/coolant_path.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/systems/fluids.hpp"

namespace enginecalc::systems {
namespace {

// Multipliers that adapt the resistance fit to measurements.
constexpr double DZETgA = 1, DZETgB = 1, DZETgC = 1, DZETgD = 1;
constexpr double FHEART = 10.9;

}  // namespace

CoolantFlow coolant_flow(const CoolantPath& path) {
    CoolantFlow out;
    out.volume_flow = path.flow_section * path.velocity;
    // Four areas over the wetted perimeter; the perimeter is converted from millimetres, while the
    // section goes in unconverted.
    out.diameter = 4 * path.tube_section / mm_to_m(wetted_perimeter(path.tube_length, path.tube_width, path.tube_wall));
    out.viscosity = coolant_properties(path.density, path.mean_temperature).viscosity;
    out.reynolds = path.velocity * out.diameter / out.viscosity;

    const double slenderness = mm_to_m(path.radiator_height) / out.diameter;
    // The velocity must not be 0, as the negative power of the Reynolds number would then be
    // infinite.
    out.resistance = DZETgA * 0.056 * std::pow(slenderness, DZETgB * 2) * std::pow(FHEART, DZETgC * 0.7) *
                     std::pow(out.reynolds, DZETgD * -0.4);
    out.losses = out.resistance * path.density * square(path.velocity) / 2;
    return out;
}

}  // namespace enginecalc::systems
