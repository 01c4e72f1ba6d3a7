#include "apps/plotex/scaling.hpp"

#include <cmath>
#include <tuple>

#include "platform/format.hpp"

namespace enginecalc::plotex {
namespace {

constexpr double angle_steps[] = {22.5, 45, 90, 180, 360};
constexpr double general_steps[] = {1e-6, 5e-5, 1e-4, 0.005, 0.01, 0.05, 0.1, 0.2,  0.4,  0.5,  1,    2,     4,  5,
                                    10,   20,   50,   100,   200,  250,  500, 1000, 2000, 4000, 5000, 10000, 1e6};
constexpr int most_x_intervals = 8;

/// Beyond any 32-bit value, and far from overflowing.
constexpr double largest_limit = 1e40;

// In virtual units.
constexpr int character_width = 8;
constexpr int label_margin = 90;

/// The steps to try, in order; behind the general ones, 2, 5, 10, 20 times the last, and so on.
std::vector<double> SStep(const Axis& axis) {
    std::vector<double> steps;
    if (axis.Scale != 0) steps.assign(std::begin(angle_steps), std::end(angle_steps));
    steps.insert(steps.end(), std::begin(general_steps), std::end(general_steps));
    while (steps.back() < 2 * largest_limit) {
        const double decade = steps.back();
        steps.insert(steps.end(), {2 * decade, 5 * decade, 10 * decade});
    }
    return steps;
}

/// Rounds the limits outwards to the first step that gives at most `most_intervals`. There is always one, unless a
/// single interval is to hold both signs.
void round_axis(Axis& axis, int most_intervals) {
    constexpr double slack = 1e-9;  // 0.3/0.1 is not quite 3
    for (double step : SStep(axis)) {
        const double bottom = std::floor(axis.Min / step + slack);
        const double intervals = std::max(std::ceil(axis.Max / step - slack) - bottom, 1.0);
        if (intervals > most_intervals) continue;
        axis.Min = bottom * step;
        axis.Max = (bottom + intervals) * step;
        axis.Delta = step;
        axis.Step = intervals;
        return;
    }
}

void order_limits(Axis& axis) {
    std::tie(axis.Min, axis.Max) = std::minmax({axis.Min, axis.Max});
    std::tie(axis.MinPer, axis.MaxPer) =
        std::minmax({std::clamp(axis.MinPer, 0, 100), std::clamp(axis.MaxPer, 0, 100)});
}

/// Gives the axis of a constant some length, on the sides that are free if there are any.
void make_drawable(Axis& axis) {
    axis.Min = std::clamp(axis.Min, -largest_limit, largest_limit);
    axis.Max = std::clamp(axis.Max, -largest_limit, largest_limit);
    if (axis.Max - axis.Min > 1e-9 * std::abs(axis.Max)) return;
    const double room = axis.Max == 0 ? 1 : std::abs(axis.Max) / 10;
    if (!axis.IsMin || axis.IsMax) axis.Min -= room;
    if (!axis.IsMax || axis.IsMin) axis.Max += room;
}

/// A free limit spans all the series that are drawn against its axis.
void MakeCorrectData(MyDiagram& diagram) {
    diagram.correct_axis_choices();
    for (const Series& series : diagram.series) {
        Axis& axis = diagram.axes[series.WhichAxe];
        if (series.IsData && !axis.IsMin) axis.Min = series.SMin;
        if (series.IsData && !axis.IsMax) axis.Max = series.SMax;
    }
    for (Axis& axis : diagram.axes) order_limits(axis);
    for (const Series& series : diagram.series) {
        Axis& axis = diagram.axes[series.WhichAxe];
        if (!series.IsData || series.WhichAxe == 0) continue;
        if (!axis.IsMin) axis.Min = std::min(axis.Min, series.SMin);
        if (!axis.IsMax) axis.Max = std::max(axis.Max, series.SMax);
    }
}

/// A Y axis has one interval for each grid row that it spans.
void scale_y_axis(Axis& axis) {
    const auto row_at = [](int percent) { return static_cast<int>(percent / (100.0 / grid_rows) + 0.5); };
    axis.First = row_at(axis.MinPer);
    axis.Last = row_at(axis.MaxPer);
    const int fewest_rows = axis.Min < 0 && axis.Max > 0 ? 2 : 1;  // 0 is always a tick
    while (axis.Last - axis.First < fewest_rows) axis.First > 0 ? --axis.First : ++axis.Last;

    round_axis(axis, axis.Last - axis.First);
    axis.Step = axis.Last - axis.First;
    axis.Max = axis.Min + axis.Step * axis.Delta;
}

int tick_width(const Axis& axis, int tick) {
    return character_width * static_cast<int>(tick_text(axis, tick).size());
}

void MinMaxStep(MyDiagram& diagram) {
    Area& margins = diagram.margins;
    Axis& x_axis = diagram.axes[0];
    if (diagram.series[0].IsData) {
        make_drawable(x_axis);
        round_axis(x_axis, most_x_intervals);
        margins.sx = tick_width(x_axis, 0) / 2 + 4;
        margins.ex = tick_width(x_axis, static_cast<int>(x_axis.Step)) / 2 + 2;
    }
    for (int index = 1; index < axis_count; ++index) {
        if (!diagram.uses_axis(index)) continue;
        Axis& axis = diagram.axes[index];
        make_drawable(axis);
        scale_y_axis(axis);
        int& margin = is_on_left(index) ? margins.sx : margins.ex;
        for (int tick = 0; tick <= axis.Step; ++tick) margin = std::max(margin, tick_width(axis, tick) + 6);
    }
}

/// Room for the captions and the labels that are drawn.
void CalculateOffset(MyDiagram& diagram) {
    const auto has_label = [&](int axis) { return diagram.shows_label(axis); };
    Area& margins = diagram.margins;
    margins.sy += 25;
    margins.ey += diagram.BotHeader.empty() ? 22 : 44;
    if (has_label(0)) margins.ey += 35;
    if (has_label(1) || has_label(3)) margins.sx += label_margin;
    if (has_label(2) || has_label(4)) margins.ex += label_margin;
}

std::string ToString(double value, double step) {
    constexpr std::size_t most_decimals = 6;
    constexpr std::size_t longest = 12;
    std::size_t decimals = 0;
    for (; decimals < most_decimals && std::abs(step - std::round(step)) > 1e-9; step *= 10) ++decimals;
    const FormatArgument argument = value;
    const std::string text = format_checked(format("%%.%df", decimals), {&argument, 1});
    return text.size() <= longest ? text : format("%.6g", value);
}

}  // namespace

void scale_diagram(MyDiagram& diagram) {
    diagram.margins = {};
    MakeCorrectData(diagram);
    MinMaxStep(diagram);
    CalculateOffset(diagram);
}

std::string tick_text(const Axis& axis, int tick) {
    // Counted in steps, so that the tick at 0 is not a rounding residue with a sign.
    return ToString((std::round(axis.Min / axis.Delta) + tick) * axis.Delta, axis.Delta);
}

}  // namespace enginecalc::plotex
