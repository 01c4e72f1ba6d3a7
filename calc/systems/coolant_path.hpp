// The coolant's flow through the radiator's tubes, and the resistance that the pump works against.
#pragma once

namespace enginecalc::systems {

struct CoolantPath {
    float velocity;          ///< wж in the tubes, m/s
    float density;           ///< ρж, kg/m³
    float mean_temperature;  ///< tжср, °C
    float radiator_height;   ///< H, mm
    float element_height;    ///< h, mm, for the table only
    float tube_length;       ///< b, the long side of a tube's section, mm
    float tube_width;        ///< c, mm
    float tube_wall;         ///< δтр, mm
    float tube_section;      ///< fтр, open, m²
    float flow_section;      ///< Fж of the tubes of one pass, m²
};

struct CoolantFlow {
    double volume_flow;  ///< Vж, m³/s
    double diameter;     ///< dэж, a tube's hydraulic diameter, m
    double viscosity;    ///< νж, m²/s
    double reynolds;     ///< Reж
    double resistance;   ///< ζ of the whole path
    double losses;       ///< Hжт, Pa
};

/// Of a flat tube's bore, in the unit of its sizes.
constexpr double wetted_perimeter(double length, double width, double wall) {
    return 2 * (length + width - 4 * wall);
}

CoolantFlow coolant_flow(const CoolantPath& path);

}  // namespace enginecalc::systems
