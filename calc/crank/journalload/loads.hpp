// The loads on the crank pins and the main journals over the working cycle.
#pragma once

#include <vector>

#include "calc/frame/curve.hpp"
#include "calc/frame/layout.hpp"

namespace enginecalc::crank {

struct WebWeight {
    double mass;    ///< kg
    double radius;  ///< of its centre of mass, mm
    double angle;   ///< β, degrees from its own crank
};

struct LoadedShaft {
    Layout layout;
    double stroke;      ///< S, mm
    double pin_angle;   ///< α between the two pins of a V engine's crank, degrees
    double crank_mass;  ///< mк, unbalanced, kg

    std::vector<float> crank_angles;  ///< γ of each crank, degrees from crank 1
    std::vector<WebWeight> weights;   ///< two to a crank; only a V engine's count
};

/// What the rods put on their pins, one curve for each cylinder, kN.
struct RodForces {
    std::vector<Curve> tangential;  ///< T
    std::vector<Curve> radial;      ///< K less the big end's centrifugal force
};

/// The polar diagram of a journal's reaction, kN.
struct PolarLoad {
    ClosedCurve tangential;
    ClosedCurve radial;
    ClosedCurve resultant;
};

/// Cranks count from 0.
PolarLoad pin_load(const LoadedShaft& shaft, const RodForces& forces, int crank);

/// The main journal behind the crank carries half the load of either neighbour. `omega` is in rad/s.
PolarLoad main_journal_load(const LoadedShaft& shaft, const RodForces& forces, int crank, double omega);

/// kN
struct LoadFigures {
    float max;
    float min;
    float mean;
    float loop_mean;  ///< over the stretch around the maximum in which the load is above its mean
};

LoadFigures figures_of(const ClosedCurve& load);

}  // namespace enginecalc::crank
