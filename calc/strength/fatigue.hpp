// The safety factor of a stress that goes through a cycle.
#pragma once

namespace enginecalc::strength {

/// In MPa; tension is positive.
struct StressCycle {
    double max;
    double min;

    double mean() const { return (max + min) / 2; }
    double amplitude() const { return (max - min) / 2; }
};

/// What makes a section of a part weaker in fatigue than a small polished specimen.
struct StressRaisers {
    double concentration;  ///< K
    double scale;          ///< εм
    double surface;        ///< εп
};

/// A material's resistance to one kind of stress.
struct Endurance {
    double fatigue_limit;     ///< σ-1 or τ-1 in a symmetric cycle, MPa
    double yield_limit;       ///< σт or τт, MPa
    double mean_sensitivity;  ///< ψ, which reduces a cycle to a symmetric one
};

/// The ratio of effective amplitude to mean stress above which the material tires before it yields.
double fatigue_threshold(const Endurance& material);

/// Against fatigue above the threshold, otherwise against yielding. A mean stress counts the same in tension and in
/// compression. Without any stress the factor is 0.
double safety_factor(StressCycle cycle, const StressRaisers& section, const Endurance& material, double threshold);

/// The same at the material's own threshold.
double safety_factor(StressCycle cycle, const StressRaisers& section, const Endurance& material);

/// Of a section under normal and shear stress together.
double combined_safety(double normal_safety, double shear_safety);

}  // namespace enginecalc::strength
