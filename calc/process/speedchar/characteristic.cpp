/*
 * Computes the full-load figures of an engine at each speed regime from its rated power and
 * consumption, using polynomials in the relative speed. Each point is worked out independently of
 * the others; the adaptability then compares the torques of two finished points. Regimes count
 * from 1, while the arrays are indexed from 0.
 */
#include "calc/process/speedchar/characteristic.hpp"

#include "calc/frame/units.hpp"

namespace enginecalc::process {
namespace {

constexpr int lowest_speed_regime = 1;
constexpr int maximum_torque_regime = 3;
constexpr int petrol = 1;
constexpr double low_speed_enrichment = 0.8958;  // of α

FullLoadPoint full_load_point(const RatedEngine& in, int regime) {
    FullLoadPoint out;
    out.speed = in.speeds[regime - 1];
    // Only petrol at the first regime is enriched: α = 0.96 becomes 0.96 · 0.8958 ≈ 0.86.
    out.excess_air =
        in.excess_air * (in.fuel_kind == petrol && regime == lowest_speed_regime ? low_speed_enrichment : 1);

    const double x = out.speed / in.speeds[rated_regime - 1];
    // With c1 = c2 = 1, half the rated speed gives 0.5 · (1 + 0.5 − 0.25) = 0.625 of the rated
    // power.
    out.power = in.power * x * (in.power_constant + in.power_slope * x - square(x));
    out.consumption = in.consumption * (in.consumption_constant - in.consumption_slope * x + square(x));
    out.fuel_flow = out.consumption * out.power / 1000;
    out.effective_torque = 1000 * out.power / angular_speed(out.speed);

    // 60 kW from 1.5 l at 5000 1/min in four strokes gives 60 · 30 · 4 / 1.5 / 5000 = 0.96 MPa.
    out.effective_pressure = out.power * 30 * in.strokes / in.displacement / out.speed;
    out.loss_pressure = in.loss_constant + in.loss_slope * mm_to_m(in.stroke) * out.speed / 30;
    out.indicated_pressure = out.effective_pressure + out.loss_pressure;
    // A cycle of τ strokes turns the crank through π·τ radians, over which the work of the
    // indicated pressure is spread.
    out.indicated_torque = 1000 * out.indicated_pressure * in.displacement / (pi * in.strokes);

    // The filling that brings the air for this much fuel.
    out.volumetric_efficiency =
        out.effective_pressure * in.stoichiometric_air * out.excess_air * out.consumption / 3600 / in.charge_density;
    return out;
}

}  // namespace

SpeedCharacteristic spread_over_speeds(const RatedEngine& in) {
    SpeedCharacteristic out;
    for (int regime = 1; FullLoadPoint & point : out.points) point = full_load_point(in, regime++);
    // Divides by the rated torque, which is zero when c1 + c2 = 1, so the caller has to rule that
    // out first.
    out.adaptability =
        out.points[maximum_torque_regime - 1].effective_torque / out.points[rated_regime - 1].effective_torque;
    return out;
}

}  // namespace enginecalc::process
