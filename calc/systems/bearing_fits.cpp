/*
 * Evaluates the fitted curves of a plain bearing, choosing a formula by λ. A load factor goes in
 * through polinom_F and comes out as an eccentricity, which the other three functions take as hi.
 * No function keeps state or checks its arguments, so callers must test for an eccentricity of 1
 * or more themselves.
 */
#include "calc/systems/bearing_fits.hpp"

#include <cmath>

#include "calc/systems/polynomial.hpp"

namespace enginecalc::systems {
namespace {

// The end flow qт(χ) of bearings with λ = 0.3, 0.4, 0.5 and 0.7.

double end_flow_03(double hi) {
    return 1 / polynomial(hi, {27.78517, -107.54704, 189.78926, -160.05783, 52.511162});
}

double end_flow_04(double hi) {
    // ln(hi) is 0 at hi = 1, so this quotient runs off to minus infinity as hi nears 1 from below;
    // at hi = 0.99 it is already -0.35.
    return 14.535697 - 16.941562 * hi + 8.1822177 * std::pow(hi, 1.5) + 0.0035374079 / std::log(hi) -
           14.416852 * std::exp(-hi);
}

double end_flow_05(double hi) {
    return 1 / polynomial(hi, {34.502535, -148.50353, 283.98652, -254.89503, 88.121384});
}

double end_flow_07(double hi) {
    return 1 / polynomial(hi, {34.481744, -150.57766, 298.23891, -278.11201, 99.985661});
}

}  // namespace

// The tests run from the largest λ down and the first that holds wins, so their order matters. At
// λ = 0.5 and F = 1 that is λ >= 0.45; F is below 1.9, and rational gives 3.442085 / (1 / 1 +
// 3.6785426) = 0.736.
double polinom_F(double load_factor, double lambda) {
    const double F = load_factor;
    const auto exponential = [F](double a, double b) { return std::exp(a / (F + b)); };
    const auto rational = [F](double a, double b) { return a / (1 / F + b); };
    const auto root = [&](double a, double b) { return std::sqrt(rational(a, b)); };
    const auto logarithmic = [F](double a, double b, double c) { return a * std::log((F - b) / c); };
    const auto reciprocal = [F](double a, double b) { return 1 / (a + b / std::sqrt(F)); };

    // clang-format off
    //  band of λ                light load                                       heavy load
    if (lambda > 2.5)   return F <= 3.0 ? exponential(-1.1956343, 0.36810037) : root(0.36381266, 0.35493042);
    if (lambda >= 1.4)  return F <= 3.0 ? exponential(-1.1956343, 0.36810037) : root(0.43141758, 0.42564788);
    // The logarithm needs F above its b, so a band switches to it only past that value: here at
    // 3.1, with b = 3.0899228. A switch point below b would let NaN through.
    if (lambda >= 1.1)  return F <= 3.1 ? rational(1.5347203, 1.5734691) : logarithmic(0.042379053, 3.0899228, 2.813e-09);
    if (lambda >= 0.95) return F <= 2.8 ? rational(1.5347203, 1.5734691) : logarithmic(0.045181136, 2.6523315, 1.078125e-08);
    if (lambda >= 0.85) return F <= 2.8 ? rational(1.7590713, 1.8413019) : logarithmic(0.045181136, 2.6523315, 1.078125e-08);
    if (lambda >= 0.75) return F <= 2.5 ? rational(2.0382465, 2.1311497) : logarithmic(0.042276796, 2.4353085, 2.4508e-09);
    if (lambda >= 0.65) return F <= 2.5 ? rational(2.3781012, 2.5184595) : logarithmic(0.042276796, 2.4353085, 2.4508e-09);
    if (lambda >= 0.55) return F <= 2.1 ? rational(2.7417175, 2.9015186) : logarithmic(0.042247703, 2.0341732, 2.2462e-09);
    if (lambda >= 0.45) return F <= 1.9 ? rational(3.442085, 3.6785426)  : logarithmic(0.03836973, 1.8106167, 2.1711e-10);
    if (lambda >= 0.35) return F <= 1.3 ? rational(4.8558771, 5.3013584) : reciprocal(0.96007616, 0.32078351);
    if (lambda >= 0.25) return F <= 1.0 ? root(2.4357039, 2.8084014)     : reciprocal(0.96567968, 0.26865801);
    // clang-format on
    return lambda >= 0.15 ? reciprocal(0.97697961, 0.19421327) : reciprocal(0.99267923, 0.12518586);
}

// The bands are not blended, so ξ steps at λ = 0.35, 0.45 and 0.6.
double polinom_ksi(double hi, double lambda) {
    if (lambda >= 0.6) return 1 / polynomial(hi, {0.27499505, 0.21802896, -0.74459287, 0.67647072, -0.36415918});
    if (lambda >= 0.45) return 1 / polynomial(hi, {0.35018237, -0.28840455, 0.5459002, -0.7006325, 0.15825176});
    if (lambda >= 0.35) return 1 / polynomial(hi, {0.25572939, 0.37763997, -1.1259796, 1.1233731, -0.56644197});
    return 1 / polynomial(hi, {0.3340085, -0.14900356, 0.27034804, -0.47148198, 0.091081333});
}

double polinom_qt(double hi, double lambda) {
    const auto between_curves = [lambda](double lambda1, double qt1, double lambda2, double qt2) {
        // At λ = 0.45 the weight is (0.45 - 0.4) / (0.5 - 0.4) = 0.5, midway between the two
        // curves.
        return std::lerp(qt1, qt2, (lambda - lambda1) / (lambda2 - lambda1));
    };
    // λ is not extrapolated beyond the outermost curves: 0.9 gets the curve of 0.7, and 0.2 that
    // of 0.3.
    if (lambda >= 0.7) return end_flow_07(hi);
    if (lambda >= 0.5) return between_curves(0.5, end_flow_05(hi), 0.7, end_flow_07(hi));
    if (lambda >= 0.4) return between_curves(0.4, end_flow_04(hi), 0.5, end_flow_05(hi));
    // Up to hi = 0.5 the λ = 0.3 curve serves alone until λ reaches 0.4.
    if (lambda > 0.3 && hi > 0.5) return between_curves(0.3, end_flow_03(hi), 0.4, end_flow_04(hi));
    return end_flow_03(hi);
}

double polinom_betta(double hi) {
    return polynomial(hi, {-0.037194874, 1.425328, -5.059581, 9.5337731, -8.2819504, 2.7503891});
}

}  // namespace enginecalc::systems
