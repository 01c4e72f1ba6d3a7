// The conventional wear diagram of a journal, and the place that it suggests for the oil hole.
#pragma once

#include "calc/frame/curve.hpp"

namespace enginecalc::crank {

/// One value for each degree around the journal, with the point at 360°.
using WearDiagram = std::array<float, 361>;

/// A load wears the 120° around it in proportion to its size; `scale` is the wear for 1 kN.
WearDiagram wear_diagram(const ClosedCurve& load, double scale);

struct WearFigures {
    Extremes extremes;  ///< without their angles
    float mean;
    int zone_length;     ///< of the longest zone of less than mean wear, degrees
    int oil_hole_angle;  ///< opposite the middle of that zone, degrees
};

WearFigures figures_of(const WearDiagram& wear);

}  // namespace enginecalc::crank
