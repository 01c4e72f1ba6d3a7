// The fuel, what it burns to, and the properties of the gas in the cylinder.
#pragma once

namespace enginecalc::process {

struct Fuel {
    double kind;           ///< 1 petrol, anything else diesel
    double carbon;         ///< C, mass fraction
    double hydrogen;       ///< H, mass fraction
    double oxygen;         ///< O, mass fraction; counts for diesel only
    double heating_value;  ///< Hu, MJ/kg
    double molar_mass;     ///< μт, kg/kmol; counts for petrol only

    bool is_petrol() const { return kind == 1; }
};

/// The burning of 1 kg of fuel.
struct Stoichiometry {
    double air_amount;        ///< L0, theoretical, kmol
    double air_mass;          ///< l0, theoretical, kg
    double fresh_mixture;     ///< M1, kmol
    double carbon_monoxide;   ///< kmol
    double carbon_dioxide;    ///< kmol
    double hydrogen;          ///< kmol
    double water;             ///< kmol
    double nitrogen;          ///< kmol
    double oxygen;            ///< kmol
    double products;          ///< M2, kmol
    double molecular_change;  ///< μ0 = M2/M1
    double unburnt_heat;      ///< ΔHu, lost for want of air, kJ
};

Stoichiometry burn(const Fuel& fuel, double excess_air);

struct Mixture {
    bool is_petrol;
    double stoichiometric_air;  ///< l0, kg per kg of fuel
    double excess_air;          ///< α

    /// In kg per kg of fuel.
    double air() const { return excess_air * stoichiometric_air; }
    double mass() const { return air() + 1; }
};

struct Gas {
    double exponent;  ///< k, adiabatic
    double constant;  ///< R, J/(kg·K)

    /// The specific heats, J/(kg·K).
    double cv() const { return constant / (exponent - 1); }
    double cp() const { return cv() * exponent; }
    /// In kg/m³, at a pressure in Pa and a temperature in K.
    double density(double pressure, double temperature) const { return pressure / (constant * temperature); }
};

/// What a mixture is made of, with a share of its mass burnt; it does not depend on the temperature.
struct Composition {
    double fuel;             ///< the unburnt fuel's share of the mass
    double air_amount;       ///< kmol per kg of charge
    double products_amount;  ///< kmol per kg of charge
    double constant;         ///< R, kJ/(kg·K)
};

/// With the share `burnt` (0 to 1) of its mass burnt.
Composition mixture_composition(const Mixture& mixture, double burnt);

inline constexpr double universal_gas_constant = 8.3142;  // kJ/(kmol·K)

/// The molar isobaric heat capacities, kJ/(kmol·K), at a temperature `t` in K.
inline double air_heat_capacity(double t) {
    return -3.35641e-07 * t * t + 0.00311611 * t + 19.9328 + universal_gas_constant;
}

inline double products_heat_capacity(double excess_air, double t) {
    if (excess_air >= 1) return -6.44102e-07 * t * t + 0.00508537 * t + 20.8451 + universal_gas_constant;
    // An α entered as 0.85 is stored as 0.85F, and belongs to the lowest band.
    if (excess_air > 0.85F) return -5.92051e-07 * t * t + 0.00480686 * t + 20.7768 + universal_gas_constant;
    return -5.15897e-07 * t * t + 0.00443593 * t + 20.7089 + universal_gas_constant;
}

/// Per unit of mass, kJ/(kg·K).
inline double fuel_vapour_heat_capacity(double t) {
    return 0.21 + 0.00419 * t - 1.34e-06 * t * t;
}

/// The mixture of that composition at a temperature in K.
inline Gas mixture_properties(const Mixture& mixture, const Composition& composition, double temperature) {
    const double cp = air_heat_capacity(temperature) * composition.air_amount +
                      products_heat_capacity(mixture.excess_air, temperature) * composition.products_amount +
                      fuel_vapour_heat_capacity(temperature) * composition.fuel;
    return {.exponent = cp / (cp - composition.constant), .constant = 1000 * composition.constant};
}

/// The mixture at a temperature in K, with the share `burnt` (0 to 1) of its mass burnt.
Gas mixture_properties(const Mixture& mixture, double burnt, double temperature);

/// An empirical k of the unburnt charge, for its flow through the intake valve.
double charge_adiabatic_exponent(double temperature);

}  // namespace enginecalc::process
