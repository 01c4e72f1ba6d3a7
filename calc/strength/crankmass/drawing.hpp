#pragma once

#include "calc/frame/layout.hpp"

namespace enginecalc::strength {

enum CavityFlag { with_cavity = 1, without_cavity };
enum CavityType { through_cavity = 1, one_sided_cavity };
enum ChannelOutlet { no_outlet = 1, outlet_on_journal, outlets_on_both };
enum OilHoleType { blind_holes = 1, through_holes };
enum WebProfile { oval_web = 1, circular_web, prismatic_web };

/// "Journal" is the main journal and "pin" the crankpin.
struct CrankshaftDrawing {
    double stroke;   ///< S, mm
    double density;  ///< ρ, kg/m³

    double journal_length;         ///< l_кш, mm
    double journal_diameter;       ///< D_кш, mm
    int journal_cavity;            ///< a `CavityFlag`
    double journal_bore;           ///< d_кш, of the cavity, mm
    double journal_hole_diameter;  ///< d_мкш, of the oil hole, mm
    double journal_hole_angle;     ///< fi_мкш, degrees

    int rods;                  ///< on a pin, with an oil hole each
    double pin_length;         ///< l_шш, mm
    double pin_diameter;       ///< D_шш, mm
    int pin_cavity;            ///< a `CavityFlag`
    int cavity_type;           ///< a `CavityType`, of the pin
    double pin_bore;           ///< d_шш, of the cavity, mm
    double cavity_offset;      ///< e_шш at the pin's middle, positive away from the shaft axis, mm
    double cavity_tilt;        ///< alf_п, to the shaft axis, degrees
    double cavity_depth;       ///< of a one-sided cavity, from the web's face, mm
    double pin_hole_diameter;  ///< d_мшш, of the oil holes, mm
    double first_hole_angle;   ///< fi_мшш, degrees
    double second_hole_angle;  ///< fi_мшш2, degrees
    int hole_type;             ///< an `OilHoleType`

    int profile;           ///< a `WebProfile`
    double web_thickness;  ///< h, mm
    double web_width;      ///< b_щ, mm
    double web_margin;     ///< by which a web stands out beyond the journal and the pin, mm
    double cut_depth;      ///< h_с of the cut that lightens a web's end, mm
    double cut_angle;      ///< al_с, to the crank's axis, degrees

    int channels;             ///< that carry oil from the journals to the pin
    int channel_outlet;       ///< a `ChannelOutlet`
    double channel_diameter;  ///< d_к, mm
    double channel_tilt;      ///< alf_к, to the shaft axis, degrees

    double nose_length;           ///< l_н, mm
    double nose_diameter;         ///< d_н, mm
    double flange_diameter;       ///< D_ф, mm
    double flange_thickness;      ///< h_ф, mm
    double flange_bore;           ///< d_пф, of the cavity, mm
    double flange_bore_depth;     ///< l_ф, mm
    double flange_holes;          ///< i_ф
    double flange_hole_diameter;  ///< d_ф, mm

    double first_outer_weight;    ///< m_пв1, of the external counterweights, kg
    double second_outer_weight;   ///< m_пв2, kg
    double assumed_reduced_mass;  ///< m_r of a crank that the dynamics assumed, kg

    int cranks;
    PerWeb counterweights;  ///< m_пр, kg; 0 where a web has none

    /// r, mm. A project without a stroke gets a typical one.
    double crank_radius() const { return stroke == 0 ? 35 : stroke / 2; }
    /// Between the middles of two journals, mm.
    double crank_length() const { return journal_length + 2 * web_thickness + pin_length; }
    /// From the journal's far side to the pin's, mm.
    double span_of_journals() const { return (journal_diameter + pin_diameter) / 2 + crank_radius(); }
    /// A channel from the middle of the journal's surface to that of the pin has its tilt fixed by its ends.
    bool channel_joins_surfaces() const { return channel_outlet == outlets_on_both && rods == 1; }
};

}  // namespace enginecalc::strength
