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

/// The mixture of that composition at a temperature in K.
Gas mixture_properties(const Mixture& mixture, const Composition& composition, double temperature);

/// The mixture at a temperature in K, with the share `burnt` (0 to 1) of its mass burnt.
Gas mixture_properties(const Mixture& mixture, double burnt, double temperature);

/// An empirical k of the unburnt charge, for its flow through the intake valve.
double charge_adiabatic_exponent(double temperature);

}  // namespace enginecalc::process
