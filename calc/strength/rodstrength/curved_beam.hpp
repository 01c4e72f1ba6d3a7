// The small end's wall as a curved beam, symmetric about the rod's axis and embedded at both sides of the shank.
// Angles count from its top.
#pragma once

namespace enginecalc::strength {

struct CurvedBeam {
    double radius;           ///< ρ, mean, m
    double wall;             ///< hг, m
    double width;            ///< a, m
    double embedding_angle;  ///< φз, degrees
    double normal_share;     ///< K, the part of a normal force that the bushing leaves to the wall
};

struct SectionLoad {
    double normal_force;  ///< N, MN
    double moment;        ///< M, MN·m
};

/// In MPa; tension is positive.
struct FibreStresses {
    double outer;
    double inner;
};

/// A section of the wall, with what the loads of both kinds need of its angle.
struct WallSection {
    explicit WallSection(double angle);

    double angle;  ///< from the top, degrees
    double phi;    ///< the same in radians
    double cosine;
    double sine;
};

/// The pin pulls with `force` (MN, negative), pressing evenly on the upper half.
SectionLoad load_under_tension(const CurvedBeam& beam, double force, const WallSection& at);

/// The pin pushes with `force` (MN, positive), pressing on the lower half by a cosine law; this is the load of the top
/// section.
SectionLoad top_load_under_compression(const CurvedBeam& beam, double force);

/// The same force, with `top` the load of the top section that it gives.
SectionLoad load_under_compression(const CurvedBeam& beam, double force, SectionLoad top, const WallSection& at);

FibreStresses fibre_stresses(const CurvedBeam& beam, SectionLoad load);

}  // namespace enginecalc::strength
