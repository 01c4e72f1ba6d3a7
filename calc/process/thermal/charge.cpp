#include "calc/process/thermal/charge.hpp"

#include <algorithm>

namespace enginecalc::process {
namespace {

constexpr double universal_gas_constant = 8.3142;  // kJ/(kmol·K)

/// The molar isobaric heat capacities, kJ/(kmol·K), at a temperature `t` in K.
double air_heat_capacity(double t) {
    return -3.35641e-07 * t * t + 0.00311611 * t + 19.9328 + universal_gas_constant;
}

double products_heat_capacity(double excess_air, double t) {
    if (excess_air >= 1) return -6.44102e-07 * t * t + 0.00508537 * t + 20.8451 + universal_gas_constant;
    // An α entered as 0.85 is stored as 0.85F, and belongs to the lowest band.
    if (excess_air > 0.85F) return -5.92051e-07 * t * t + 0.00480686 * t + 20.7768 + universal_gas_constant;
    return -5.15897e-07 * t * t + 0.00443593 * t + 20.7089 + universal_gas_constant;
}

/// Per unit of mass, kJ/(kg·K).
double fuel_vapour_heat_capacity(double t) {
    return 0.21 + 0.00419 * t - 1.34e-06 * t * t;
}

}  // namespace

Stoichiometry burn(const Fuel& fuel, double excess_air) {
    const double fuel_oxygen = fuel.is_petrol() ? 0 : fuel.oxygen;
    const double air_shortage = std::max(1 - excess_air, 0.0);
    const double air_surplus = std::max(excess_air - 1, 0.0);

    Stoichiometry out{};
    out.air_amount = (fuel.carbon / 12 + fuel.hydrogen / 4 - fuel_oxygen / 32) / 0.21;
    out.air_mass = (8 * fuel.carbon / 3 + 8 * fuel.hydrogen - fuel_oxygen) / 0.23;
    out.fresh_mixture = out.air_amount * excess_air;

    double amount_gained = fuel.hydrogen / 4 + fuel_oxygen / 32;
    if (fuel.is_petrol()) {
        // Petrol enters as vapour, so it counts in the fresh mixture.
        out.fresh_mixture += 1 / fuel.molar_mass;
        amount_gained += 0.21 * air_shortage * out.air_amount - 1 / fuel.molar_mass;
        out.unburnt_heat = fuel.molar_mass * 1000 * air_shortage * out.air_amount;
    }
    out.products = out.fresh_mixture + amount_gained;
    out.molecular_change = out.products / out.fresh_mixture;

    constexpr double hydrogen_to_monoxide = 0.5;  // K, in the products of a rich mixture
    out.carbon_monoxide = air_shortage * 0.416 / (hydrogen_to_monoxide + 1) * out.air_amount;
    out.carbon_dioxide = fuel.carbon / 12 - out.carbon_monoxide;
    out.hydrogen = hydrogen_to_monoxide * out.carbon_monoxide;
    out.water = fuel.hydrogen / 2 - out.hydrogen;
    out.nitrogen = 0.792 * excess_air * out.air_amount;
    out.oxygen = air_surplus * 0.208 * out.air_amount;
    return out;
}

Composition mixture_composition(const Mixture& mixture, double burnt) {
    // Mass shares.
    const double fuel = (1 - burnt) / mixture.mass();
    const double spare_air = burnt * fuel * std::max(mixture.excess_air - 1, 0.0) * mixture.stoichiometric_air;
    const double air = fuel * mixture.air() + spare_air;
    const double products = burnt - spare_air;

    // In kmol per kg of charge.
    const double air_amount = air / 29.27;
    const double products_amount = products / (mixture.is_petrol ? 28.76 : 28.94);
    const double fuel_amount = fuel / (mixture.is_petrol ? 114 : 190);
    return {.fuel = fuel,
            .air_amount = air_amount,
            .products_amount = products_amount,
            .constant = universal_gas_constant * (air_amount + products_amount + fuel_amount)};
}

Gas mixture_properties(const Mixture& mixture, const Composition& composition, double temperature) {
    const double cp = air_heat_capacity(temperature) * composition.air_amount +
                      products_heat_capacity(mixture.excess_air, temperature) * composition.products_amount +
                      fuel_vapour_heat_capacity(temperature) * composition.fuel;
    return {.exponent = cp / (cp - composition.constant), .constant = 1000 * composition.constant};
}

Gas mixture_properties(const Mixture& mixture, double burnt, double temperature) {
    return mixture_properties(mixture, mixture_composition(mixture, burnt), temperature);
}

double charge_adiabatic_exponent(double temperature) {
    return 1.259 + 76.7 / temperature;
}

}  // namespace enginecalc::process
