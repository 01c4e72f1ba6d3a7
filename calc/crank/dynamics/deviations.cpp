/*
 * Settles the deviations of each cylinder's masses. The project's scatter setting decides: `none`
 * ends without a result, while `random` first draws values within the tolerances and stores them.
 * Drawn or stored earlier, the values are then read through the same bindings, so drawing must
 * come before reading.
 */
#include "calc/crank/dynamics/deviations.hpp"

#include <random>

#include "calc/crank/project.hpp"
#include "platform/clock.hpp"

namespace enginecalc::crank {
namespace {

constexpr Binding<Deviation> tolerances[] = {
    {"DT0013", &Deviation::piston_mass, between(0, 100)},
    {"DT0020", &Deviation::rod_mass, between(0, 100)},
    {"DT0040", &Deviation::piston_share, between(0, 100)},
};

// Cylinder 2 uses DT0002, DT0022 and DT0042. Cylinder 13 would land on DT0013, the piston mass
// tolerance, so numbers have to stay below that.
std::array<Binding<Deviation>, 3> deviation_of(int cylinder) {
    return {{
        {numbered("DT%04d", cylinder), &Deviation::piston_mass},
        {numbered("DT%04d", 20 + cylinder), &Deviation::rod_mass},
        {numbered("DT%04d", 40 + cylinder), &Deviation::piston_share},
    }};
}

void draw_deviations(Run& run, int cylinders) {
    const Deviation field = run.read(tolerances);
    std::mt19937 generator(time_seed());
    const auto draw = [&](float tolerance) {
        return deviation_within(tolerance, std::uniform_real_distribution()(generator));
    };
    for (int cylinder = 1; cylinder <= cylinders; ++cylinder) {
        // Braces evaluate from left to right, which fixes the order of the three draws.
        run.write(deviation_of(cylinder), {draw(field.piston_mass), draw(field.rod_mass), draw(field.piston_share)});
    }
}

}  // namespace

std::optional<std::vector<Deviation>> choose_deviations(Run& run, int cylinders) {
    const Scatter scatter = read_scatter(run);
    if (scatter == Scatter::none) return std::nullopt;
    if (scatter == Scatter::random) draw_deviations(run, cylinders);

    std::vector<Deviation> deviations;
    for (int cylinder = 1; cylinder <= cylinders; ++cylinder) deviations.push_back(run.read(deviation_of(cylinder)));
    return deviations;
}

}  // namespace enginecalc::crank
