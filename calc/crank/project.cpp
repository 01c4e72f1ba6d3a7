/*
 * Reads inputs that the crank-train programs share and turns stored numbers into curves, options
 * and flags that callers can branch on. A curve that counts as not calculated becomes an empty
 * optional, so a program can test cylinder 1 first and then pass that curve to the second
 * read_forces, which reads the remaining cylinders.
 */
#include "calc/crank/project.hpp"

#include <cmath>

#include "platform/failure.hpp"

namespace enginecalc::crank {

void check_cylinder_count(Run& run) {
    if (run.read_value(cylinders_id) > most_cylinders) throw Failure("Very more cilinder in your ICE \n");
}

std::vector<float> read_crank_angles(Run& run, int cranks) {
    // Crank k is at index k - 1, and the result has at least this one element even for a single
    // crank.
    std::vector<float> angles{0};
    for (int crank = 2; crank <= cranks; ++crank) angles.push_back(run.read_value(crank_angle_id(crank)));
    return angles;
}

Scatter read_scatter(Run& run) {
    const float mode = run.read_value("DA0161");
    // Any value other than exactly 1 or 2, including 0, selects the stored deviations.
    return mode == 1 ? Scatter::none : mode == 2 ? Scatter::random : Scatter::as_stored;
}

std::optional<Curve> read_calculated_curve(Run& run, Identifier id) {
    const Curve curve = run.read_array(id);
    // No real pressure, force or torque vanishes at all three of these angles.
    if (curve[0] == 0 && curve[9] == 0 && curve[13] == 0) return std::nullopt;
    return curve;
}

std::optional<Curve> read_calculated_forces(Run& run, int regime) {
    return read_calculated_curve(run, force_id("T00", regime, 1));
}

std::vector<Curve> read_forces(Run& run, std::string_view family, int regime, int cylinders) {
    std::vector<Curve> curves(cylinders);
    for (int cylinder = 0; Curve & curve : curves) run.read_into(force_id(family, regime, ++cylinder), curve);
    return curves;
}

std::vector<Curve> read_forces(Run& run, std::string_view family, int regime, int cylinders, const Curve& first) {
    std::vector<Curve> curves(cylinders);
    // Needs at least one cylinder, as front() of an empty vector is undefined.
    curves.front() = first;
    for (int cylinder = 2; cylinder <= cylinders; ++cylinder) {
        run.read_into(force_id(family, regime, cylinder), curves[cylinder - 1]);
    }
    return curves;
}

Study read_study(Run& run) {
    // Fractions are dropped before the tests: a switch of 0.9 counts as 0, and ALF002 at 1.9
    // counts as 1, so points are logged from 2 on.
    const auto whole_part = [&](Identifier id) { return std::trunc(run.read_value(id)); };
    const bool active = whole_part("EPS001") != 0 || whole_part("ALF001") != 0 || whole_part("PRO501") != 0;
    return {active, active && whole_part("ALF002") > 1};
}

}  // namespace enginecalc::crank
