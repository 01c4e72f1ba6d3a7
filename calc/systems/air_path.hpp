// The air's flow through the radiator's core, and the resistance that the fan works against.
#pragma once

namespace enginecalc::systems {

/// The values are those that the project stores.
enum class CoreType { tube_and_ribbon = 0, tube_and_plate = 1 };

struct AirPath {
    float velocity;          ///< wв, m/s
    float density;           ///< ρв, kg/m³
    float mean_temperature;  ///< tвср, °C
    float frontal_area;      ///< Fфр, m²
    float depth;             ///< L, mm
    float tube_pitch;        ///< Sфр, across the front, mm
    float tube_width;        ///< c, mm
    float element_height;    ///< h, the pitch of the fins, mm
    float fin_thickness;     ///< δпл, mm
    float compactness;       ///< fi, m² of surface per m³ of core

    /// Between neighbouring tubes, mm.
    double gap() const { return tube_pitch - tube_width; }
};

/// The flow in one channel between two tubes and two fins.
struct ChannelFlow {
    double diameter;  ///< dэв, equivalent, m; not positive if the fins fill the channel
    double reynolds;  ///< Reв
    double drag;      ///< ζ of the radiator
};

ChannelFlow channel_flow(CoreType type, const AirPath& path);

/// Nu of the heat transfer from the core's surface to the air.
double air_nusselt(CoreType type, const AirPath& path, double reynolds);

}  // namespace enginecalc::systems
