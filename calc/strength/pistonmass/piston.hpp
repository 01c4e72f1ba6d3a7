// The piston group built from simple solids: its clearances and its masses.
#pragma once

namespace enginecalc::strength {

struct PistonDrawing {
    int material;      ///< a `PistonMaterial`
    int chamber_type;  ///< 1 outside the piston, 2 in it
    int pin_type;      ///< a `PinType`
    double bore;       ///< D, mm
    double stroke;     ///< S, mm

    double cylinder_temperature;   ///< Тц, K
    double head_temperature;       ///< Тг, K
    double skirt_temperature;      ///< Тю, K
    double cold_temperature;       ///< Тх, K
    double cylinder_expansion;     ///< αц, 1/K
    double piston_expansion;       ///< αп, 1/K
    double head_clearance_ratio;   ///< ψг, cold, to the bore
    double skirt_clearance_ratio;  ///< ψю, cold, to the bore

    double compression_rings;         ///< i кк
    double compression_ring_width;    ///< tк, radial, mm
    double compression_ring_height;   ///< a к, mm
    double compression_ring_density;  ///< ρкк, kg/m³
    double oil_rings;                 ///< i мк; all but the first sit in the skirt
    double oil_ring_width;            ///< tм, radial, mm
    double oil_ring_height;           ///< a м, mm
    double oil_ring_density;          ///< ρмк, kg/m³

    double height;                     ///< H, mm
    double lower_height;               ///< h2, below the pin axis, mm
    double skirt_height;               ///< hю, mm
    double skirt_wall;                 ///< tю, mm
    double density;                    ///< ρп, kg/m³
    double crown_thickness;            ///< δп, mm
    double head_wall;                  ///< Sг, behind the grooves, mm
    double top_land;                   ///< h, mm
    double compression_ring_play;      ///< Δtкк, radial, in the groove, mm
    double compression_groove_height;  ///< a кк, mm
    double ring_land;                  ///< hп, mm
    double oil_ring_play;              ///< Δtмк, radial, in the groove, mm
    double oil_groove_height;          ///< a км, mm
    double lower_ring_land;            ///< hпм, at the lower oil ring, mm
    double oil_holes;                  ///< i мо
    double oil_hole_diameter;          ///< dмо, mm
    double chamber_diameter;           ///< dкс, mm
    double chamber_depth;              ///< hкс, mm
    double chamber_wall;               ///< δкс, mm
    double boss_length;                ///< lб, mm
    double boss_diameter;              ///< dб, mm
    double lower_ring_distance;        ///< hкм, to the lower oil ring, mm

    double pin_diameter;        ///< dп, mm
    double pin_bore;            ///< dвн, mm
    double pin_length;          ///< lп, mm
    double pin_density;         ///< ρпал, kg/m³
    double retainer_diameter;   ///< dск н, mm
    double retainer_bore;       ///< dск в, mm
    double retainer_thickness;  ///< hск, mm
    double retainer_density;    ///< ρск, kg/m³
};

struct PistonGeometry {
    double cold_head_clearance;   ///< Δгх, on the diameter, mm
    double cold_skirt_clearance;  ///< Δюх, mm
    double cold_head_diameter;    ///< dгх, mm
    double cold_skirt_diameter;   ///< dюх, mm
    double hot_head_diameter;     ///< dгг, mm
    double hot_skirt_diameter;    ///< dюг, mm
    double hot_bore;              ///< Dцг, mm
    double hot_head_clearance;    ///< Δгг, mm
    double hot_skirt_clearance;   ///< Δюг, mm
    double head_height;           ///< hг, mm
    double upper_height;          ///< h1, above the pin axis, mm
    double inner_diameter;        ///< di, mm
    double spare_head_height;     ///< Δhг, what the grooves and lands leave of the head, mm
    double spare_boss_height;     ///< Δdб, from the head down to the pin boss, mm
};

/// Section x-x passes through the holes in the oil ring's groove.
struct PistonMasses {
    double head;                    ///< m гп, kg
    double skirt;                   ///< m юп, with the bosses, kg
    double piston;                  ///< m п, kg
    double compression_rings;       ///< m кк, all of them, kg
    double oil_rings;               ///< m мк, all of them, kg
    double pin;                     ///< m пал, kg
    double retainers;               ///< m ск, both, kg
    double group;                   ///< m пг, kg
    double group_without_pin;       ///< m пбп, kg
    double above_section;           ///< m xx, kg
    double section_area;            ///< Fxx, m²
    double assumed_group;           ///< m пг that the dynamics assumed: entered, for comparison, kg
    double specific_group;          ///< m'пг, per piston area, kg/m²
    double specific_without_pin;    ///< m'пбп, kg/m²
    double specific_above_section;  ///< m'xx, kg/m²
};

/// With a zero bore the cold clearances stay those of `previous`.
PistonGeometry piston_geometry(const PistonDrawing& in, const PistonGeometry& previous);

/// With a zero bore the specific masses stay those of `previous`.
PistonMasses piston_masses(const PistonDrawing& in, const PistonGeometry& geometry, const PistonMasses& previous);

}  // namespace enginecalc::strength
