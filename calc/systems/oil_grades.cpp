/*
 * Gives an oil type its viscosity and its printable name. Both functions take the same type
 * number, so the order of the names must match the cases of the switch.
 */
#include "calc/systems/oil_grades.hpp"

#include <cmath>

#include "calc/frame/units.hpp"
#include "platform/format.hpp"

namespace enginecalc::systems {

// Each type has its own form of fit, all scaled by 1e-8. For type 3 at 100 °C, 141.68225 / 100 −
// 0.38936 is 1.0275, its square 1.0557, and µ about 1.06e-8 MPa·s.
std::optional<double> polinom_mju(int oil_type, double t) {
    constexpr double unit = 1e-8;
    switch (oil_type) {
        case 0: return unit * (88.429821 * std::exp(-t / 17.509218) + 0.59638453);
        case 1: return unit / (1.0788308e-05 * std::pow(t, 2.5) - 0.018135279);
        case 2: return unit * (16473.986 / square(t) - 0.53493003);
        case 3: return unit * square(141.68225 / t - 0.38936046);
        case 4: return unit * (37.119788 * std::exp(-t / 23.002815) + 0.41336889);
        case 5: return unit * (36.500236 * std::exp(-t / 22.890423) + 0.40544344);
        case 6: return unit * (42.461925 * std::exp(-t / 21.360747) + 0.42564521);
        case 7: return unit * (36.380724 * std::exp(-t / 22.021426) + 0.48207302);
        case 8: return unit / (1.4853274e-06 * cube(t) + 0.0777518);
        case 9: return unit / (0.00013579174 * square(t) - 0.068725809);
        case 10: return unit * (21.99805 * std::exp(-t / 25.520125) + 0.20008748);
        case 11: return unit * (2124.3131 * std::log(t) / square(t) - 0.23145212);
        default: return std::nullopt;
    }
}

std::string oil_name(int oil_type) {
    constexpr std::string_view names[] = {
        "М-10Г2"_cp, "М-10В2"_cp, "М-10В"_cp, "М-12Г1"_cp, "М-6з/10Г1"_cp, "М-Б1У"_cp,
        "М-8В1"_cp,  "М-8В"_cp,   "ДС"_cp,    "М-8Г1"_cp,  "М-8Гфз"_cp,
    };
    // There are eleven names but twelve fits: type 11 has a viscosity, yet is shown by its number,
    // as negative types are.
    const bool is_named = oil_type >= 0 && oil_type < std::ssize(names);
    return is_named ? std::string(names[oil_type]) : format("тип %d", oil_type);
}

}  // namespace enginecalc::systems
