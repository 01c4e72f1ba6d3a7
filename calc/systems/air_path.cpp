#include "calc/systems/air_path.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "calc/systems/fluids.hpp"

namespace enginecalc::systems {
namespace {

// Multipliers that adapt the fits of heat transfer (NUG) and drag (DZET) to measurements on ribbon (tl) and plate (tp)
// cores.
constexpr double NUG_Atl = 1.4, NUG_Btl = 1, NUG_Ctl = 1;
constexpr double NUG_Atp = 1, NUG_Btp = 1, NUG_Ctp = 1;
constexpr double DZET_Atl = 4.41, DZET_Btl = 1, DZET_Ctl = 1;
constexpr double DZET_Atp = 0.508, DZET_Btp = 1;

/// The share of the core's front that is open to the air.
double open_share(CoreType type, const AirPath& path) {
    const double fin_length = type == CoreType::tube_and_plate ? path.gap() : path.depth / 2;
    const double open_area = path.gap() * path.element_height - fin_length * path.fin_thickness;
    return open_area / path.tube_pitch / path.element_height;
}

/// What the fits of a ribbon core depend on: the channel's height over its width.
double aspect(const AirPath& path) {
    return path.element_height / path.gap();
}

/// What the fits of a plate core depend on: the cooling surface over the open section.
double bbb(const AirPath& path) {
    return path.compactness * mm_to_m(path.depth) / open_share(CoreType::tube_and_plate, path);
}

/// The drag of a length of channel equal to its diameter.
double friction_factor(CoreType type, const AirPath& path, double reynolds) {
    if (type == CoreType::tube_and_plate) return DZET_Atp * 0.284 * bbb(path) * std::pow(reynolds, DZET_Btp * -0.25);
    return DZET_Atl * 5.9 * std::pow(aspect(path), DZET_Btl * 0.75) * std::pow(reynolds, DZET_Ctl * -0.335);
}

}  // namespace

ChannelFlow channel_flow(CoreType type, const AirPath& path) {
    ChannelFlow out;
    out.diameter = 4 * open_share(type, path) / path.compactness;
    out.reynolds = path.velocity * out.diameter / air_viscosity(path.mean_temperature);
    out.drag = friction_factor(type, path, out.reynolds) * mm_to_m(path.depth) / out.diameter;
    return out;
}

double air_nusselt(CoreType type, const AirPath& path, double reynolds) {
    if (type == CoreType::tube_and_plate) {
        return NUG_Atp * 0.00182 * std::pow(bbb(path), NUG_Btp * 0.57) * std::pow(reynolds, NUG_Ctp * 0.935);
    }
    return NUG_Atl * 1.11 * std::pow(aspect(path), NUG_Btl * 0.53) * std::pow(reynolds, NUG_Ctl * 0.415);
}

}  // namespace enginecalc::systems
