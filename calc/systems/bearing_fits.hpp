// The dimensionless characteristics of a plain journal bearing, as formulas fitted to its design charts.
//
// `hi` is the relative eccentricity χ, from 0 (centred) to 1 (touching); `lambda` is the ratio λ = l/d.
#pragma once

namespace enginecalc::systems {

/// χ under the load factor Ф = K·ψ²/(µ·ω). The fit steps between its bands of λ, and passes 1 under extreme loads.
double polinom_F(double load_factor, double lambda);

/// ξ: the friction torque over µ·ω·l·d²/(2ψ).
double polinom_ksi(double hi, double lambda);

/// qт: the oil that the loaded zone squeezes out at the ends, over ψ·ω·l·d²/2.
double polinom_qt(double hi, double lambda);

/// β: the measure of the oil that the feed pressure drives through the unloaded zone.
double polinom_betta(double hi);

}  // namespace enginecalc::systems
