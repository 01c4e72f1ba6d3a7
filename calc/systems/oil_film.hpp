// The heat balance and the thinnest oil film of a plain journal bearing.
#pragma once

namespace enginecalc::systems {

struct Bearing {
    double diameter;            ///< d of the journal, mm
    double journal_length;      ///< mm, for the table only
    double length;              ///< l, the shell's working length, mm
    double relative_clearance;  ///< ψ = Δ/d
    double shell_roughness;     ///< hп, mm
    double shaft_roughness;     ///< hв, mm
    int oil_type;               ///< see oil_grades.hpp
    double oil_density;         ///< ρ, kg/m³
    double oil_heat_capacity;   ///< c, kJ/(kg·K)
    double feed_pressure;       ///< pн, MPa
    double inlet_temperature;   ///< tвх, °C
    double film_temperature;    ///< tср, mean, °C: the designer's guess, which the heat balance checks
};

/// What the journal carries at one regime.
struct JournalDuty {
    double speed;   ///< n, 1/min
    double Rhhmax;  ///< the greatest load of the cycle, kN
    double Rhhsr;   ///< the mean load of the cycle, kN
    double Rhhsr1;  ///< the mean load in the loop of the highest loads, kN
};

struct OilFilm {
    double viscosity;      ///< µ, MPa·s
    double clearance;      ///< Δ, diametral, mm
    double mean_pressure;  ///< Kср on the projected area, MPa
    double loop_pressure;  ///< Kср', MPa
    double peak_pressure;  ///< Kмах, MPa

    // Under the mean load.
    double load_factor;       ///< Ф
    double eccentricity;      ///< χ
    double friction_factor;   ///< ξ
    double friction_heat;     ///< Qтр, kJ/s
    double end_flow_factor;   ///< qт
    double feed_factor;       ///< β
    double feed_flow_factor;  ///< qн
    double oil_flow;          ///< M, m³/s
    double temperature_rise;  ///< Δt, °C
    double removed_heat;      ///< Qм, kJ/s
    double heat_imbalance;    ///< |Qтр − Qм| in % of Qтр

    // Under the loop load.
    double loop_load_factor;   ///< Ф'
    double loop_eccentricity;  ///< χ'
    double least_thickness;    ///< hмин, µm
    double safety_factor;      ///< k, against contact of the roughness peaks
};

/// `viscosity` is µ at the film's temperature, MPa·s. The result holds only while both eccentricities are below 1.
OilFilm oil_film(const Bearing& bearing, const JournalDuty& duty, double viscosity);

}  // namespace enginecalc::systems
