/*
 * Turns a fuel and its excess air into the amounts of fresh charge and products, and a partly
 * burnt mixture into the make-up from which its heat capacities follow. The combustion balance is
 * per kg of fuel, the mixture's make-up per kg of charge. The cycle simulation takes the
 * theoretical air mass and the unburnt heat from the balance, then asks for gas properties as
 * share burnt and temperature change.
 */
#include "calc/process/thermal/charge.hpp"

#include <algorithm>

namespace enginecalc::process {

Stoichiometry burn(const Fuel& fuel, double excess_air) {
    const double fuel_oxygen = fuel.is_petrol() ? 0 : fuel.oxygen;
    const double air_shortage = std::max(1 - excess_air, 0.0);
    // At most one of shortage and surplus is above zero, so the terms scaled by them vanish on the
    // other side of 1.
    const double air_surplus = std::max(excess_air - 1, 0.0);

    Stoichiometry out{};
    out.air_amount = (fuel.carbon / 12 + fuel.hydrogen / 4 - fuel_oxygen / 32) / 0.21;
    out.air_mass = (8 * fuel.carbon / 3 + 8 * fuel.hydrogen - fuel_oxygen) / 0.23;
    out.fresh_mixture = out.air_amount * excess_air;

    double amount_gained = fuel.hydrogen / 4 + fuel_oxygen / 32;
    if (fuel.is_petrol()) {
        // Petrol enters as vapour, so it counts in the fresh mixture.
        out.fresh_mixture += 1 / fuel.molar_mass;
        // Burning uses up the vapour's own moles, so the amount added to the fresh mixture above
        // is taken off again.
        amount_gained += 0.21 * air_shortage * out.air_amount - 1 / fuel.molar_mass;
        out.unburnt_heat = fuel.molar_mass * 1000 * air_shortage * out.air_amount;
    }
    out.products = out.fresh_mixture + amount_gained;
    out.molecular_change = out.products / out.fresh_mixture;

    constexpr double hydrogen_to_monoxide = 0.5;  // K, in the products of a rich mixture
    // With an excess air of 0.9 and 0.5 kmol of theoretical air this gives 0.1 * 0.416 / 1.5 * 0.5
    // = 0.0139 kmol.
    out.carbon_monoxide = air_shortage * 0.416 / (hydrogen_to_monoxide + 1) * out.air_amount;
    // Carbon is conserved: what goes to monoxide is missing from the dioxide.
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
    // Spare air is taken out of the products, which keeps the sum of the three shares at 1.
    const double products = burnt - spare_air;

    // In kmol per kg of charge.
    const double air_amount = air / 29.27;
    const double products_amount = products / (mixture.is_petrol ? 28.76 : 28.94);
    const double fuel_amount = fuel / (mixture.is_petrol ? 114 : 190);
    // The fuel's amount enters only the gas constant; its heat capacity is reckoned by mass, hence
    // the share.
    return {.fuel = fuel,
            .air_amount = air_amount,
            .products_amount = products_amount,
            .constant = universal_gas_constant * (air_amount + products_amount + fuel_amount)};
}

Gas mixture_properties(const Mixture& mixture, double burnt, double temperature) {
    return mixture_properties(mixture, mixture_composition(mixture, burnt), temperature);
}

double charge_adiabatic_exponent(double temperature) {
    // At 320 K this is 1.259 + 0.240 = 1.499; the temperature must not be zero.
    return 1.259 + 76.7 / temperature;
}

}  // namespace enginecalc::process
