/*
 * Decides how the cylinders of a study differ from the base engine, builds the input for a single
 * cylinder and logs its result. read_study() fills the study from project values, drawing random
 * ones where the switches ask for it and writing them back to the run. variant() then overlays one
 * cylinder's values on the engine, and keeps() tells the caller when that changes nothing, so that
 * the base result can be reused.
 */
#include "calc/process/thermal/study.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "calc/frame/families.hpp"
#include "calc/frame/point_log.hpp"
#include "platform/clock.hpp"
#include "platform/failure.hpp"

namespace enginecalc::process {
namespace {

/// Seeded from the clock when first drawn from: most projects leave nothing to chance.
class Generator {
public:
    /// From 0 up to, but not including, 1.
    double draw() {
        if (!engine_) engine_ = std::make_unique<std::mt19937>(time_seed());
        // Scales the 32-bit output by 2^-32, so even the largest, 4294967295, stays just below 1.
        return std::ldexp((*engine_)(), -32);
    }

private:
    std::unique_ptr<std::mt19937> engine_;
};

double read_switch(Run& run, Identifier id) {
    // The fraction is dropped before the caller compares: 2.7 counts as 2, and 0.5 as 0.
    return std::trunc(run.read_value(id));
}

/// A quantity that may differ from cylinder to cylinder.
struct Scatter {
    Identifier mode;             ///< 0 off, 2 reduced at random, anything else given
    Identifier most_reduction;   ///< %
    Identifier least_reduction;  ///< %
    std::string family;          ///< of the cylinders' values
    Limit limit;
};

/// In %, in steps of 0.1.
double draw_reduction(Run& run, const Scatter& scatter, Generator& generator) {
    constexpr Limit percentage = strictly_between(-100, 100);
    const float most = run.read_value(scatter.most_reduction, percentage);
    const float least = run.read_value(scatter.least_reduction, percentage);
    // With most 5 and least 2 the truncated product runs from 0 to 29, giving 2.0 to 4.9. A span
    // under 1 truncates to zero and yields least.
    return least + std::trunc(generator.draw() * 10 * std::trunc(most - least)) / 10;
}

std::vector<double> read_scatter(Run& run, const Scatter& scatter, double base, int cylinders, Generator& generator) {
    constexpr int off = 0, at_random = 2;
    const double mode = read_switch(run, scatter.mode);
    if (mode == off) return {};

    std::vector<double> values;
    for (int index = 0; index < cylinders; ++index) {
        const Identifier id = numbered("%s%02d", scatter.family, index);
        // A reduction of 5 turns a base of 10 into 9.5. Drawn values are stored first and then
        // read like given ones, under the same limit.
        if (mode == at_random) run.write_value(id, base * (1 - draw_reduction(run, scatter, generator) / 100));
        values.push_back(run.read_value(id, scatter.limit));
    }
    return values;
}

std::optional<int> read_misfire(Run& run, int cylinders, Generator& generator) {
    if (read_switch(run, numbered("PRO%d01", run.regime())) == 0) return std::nullopt;

    const Identifier id = numbered("PRO%d02", run.regime());
    if (run.read_value(id) == 0) run.write_value(id, std::max(std::trunc(generator.draw() * cylinders), 1.0));
    const double cylinder = read_switch(run, id);
    if (cylinder < 0 || cylinder > cylinders) throw Failure("\nSam Durak", 1);
    return static_cast<int>(cylinder);
}

}  // namespace

ThermalInput Study::variant(ThermalInput base, int cylinder) const {
    if (!compression_ratios.empty()) base.compression_ratio = compression_ratios[cylinder - 1];
    if (!excess_airs.empty()) base.excess_air = excess_airs[cylinder - 1];
    // A zero burn duration is how a misfire is expressed; an empty optional equals no cylinder
    // number.
    if (misfiring_cylinder == cylinder) base.burn_duration = 0;
    return base;
}

bool Study::keeps(const ThermalInput& base, int cylinder) const {
    // Bit patterns tell 0.0 from -0.0 and match a NaN with itself, unlike ==.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    // A variant differs from the engine in these values alone.
    const ThermalInput own = variant(base, cylinder);
    // Whatever else variant() comes to change must be compared here too, or the caller would reuse
    // the engine's results for a cylinder that differs.
    return same(own.compression_ratio, base.compression_ratio) && same(own.excess_air, base.excess_air) &&
           same(own.burn_duration, base.burn_duration);
}

Study read_study(Run& run, const ThermalInput& base) {
    const Scatter compression{"EPS001", "EPS002", "EPS003", "EPS1", above(1)};
    const Scatter excess_air{"ALF001", "ALF003", "ALF004", format("ALF%d", run.regime()), positive};
    Generator generator;

    Study study;
    study.compression_ratios = read_scatter(run, compression, base.compression_ratio, base.cylinders, generator);
    study.excess_airs = read_scatter(run, excess_air, base.excess_air, base.cylinders, generator);
    study.misfiring_cylinder = read_misfire(run, base.cylinders, generator);
    // is_on() looks at the three fields above, so they have to be filled first.
    study.is_logged = study.is_on() && read_switch(run, "ALF002") > 1;
    return study;
}

bool log_variant(Run& run, const Study& study, const ThermalInput& variant, double indicated_pressure) {
    std::vector<LoggedValue> point;
    // The one pressure goes into every cylinder's series: four cylinders give four values, or
    // eight with excess air studied.
    for (int cylinder = 1; cylinder <= variant.cylinders; ++cylinder) {
        if (!study.excess_airs.empty()) point.push_back({numbered("ISLA%02d", cylinder), variant.excess_air});
        point.push_back({numbered("ISLP%02d", cylinder), indicated_pressure});
    }
    return log_study_point(run, point);
}

}  // namespace enginecalc::process
