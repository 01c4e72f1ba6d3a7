// The masses of the crankshaft's elements. A reduced mass sits at the crank radius and has the element's unbalance.
#pragma once

#include "calc/strength/crankmass/drillings.hpp"

namespace enginecalc::strength {

struct CrankshaftMasses {
    double section_width;          ///< b_h of a web between the journal and the pin, mm
    double reduced_pin;            ///< m_s, kg
    double reduced_crank;          ///< m_r, kg
    double section_area;           ///< f_h, m²
    double cavity_offset;          ///< e_ср, mean, in the pin, mm
    double greatest_reduced_web;   ///< m_hr1, kg
    double least_reduced_web;      ///< m_hr2, kg
    double greatest_web_position;  ///< x_h1 of the web with m_hr1, mm
    double least_web_position;     ///< x_h2 of the web with m_hr2, mm
    PerWeb reduced_webs;           ///< m_hr, kg
    PerWeb web_positions;          ///< x_c, of the centre of mass from the middle of the web's journal, mm

    WebOutline web;
    double channel_tilt;        ///< alf_к, degrees
    double pin;                 ///< m_ss, kg
    double journal;             ///< m_ks, kg
    double heaviest_web;        ///< m_h1, kg
    double lightest_web;        ///< m_h2, kg
    double crank;               ///< m_k, kg
    int counterweights;         ///< i_пр
    double mean_counterweight;  ///< m_пр, kg
    double crankshaft;          ///< m_кв, with all its counterweights, kg
};

/// What an unknown profile or type of cavity leaves open, and the entries beyond the last web, stay as in `previous`.
CrankshaftMasses crankshaft_masses(const CrankshaftDrawing& in, const CrankshaftMasses& previous);

}  // namespace enginecalc::strength
