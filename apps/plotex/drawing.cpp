#include "apps/plotex/drawing.hpp"

#include <cmath>

#include "apps/plotex/paint.hpp"
#include "apps/plotex/scaling.hpp"
#include "platform/code_page.hpp"

namespace enginecalc::plotex {
namespace {

/// In pixels from the plot's top left corner, not yet truncated; it may lie very far outside.
struct Position {
    double x;
    double y;
};

/// The point of the segment that is nearest to its end `end` and near enough to the screen to be counted in pixels.
Point within_reach(Position end, Position other_end) {
    constexpr double reach = 1e6;
    if (const double x = std::clamp(end.x, -reach, reach); x != end.x && end.x != other_end.x) {
        end = {x, other_end.y + (end.y - other_end.y) * (x - other_end.x) / (end.x - other_end.x)};
    }
    if (const double y = std::clamp(end.y, -reach, reach); y != end.y && end.y != other_end.y) {
        end = {other_end.x + (end.x - other_end.x) * (y - other_end.y) / (end.y - other_end.y), y};
    }
    return {static_cast<int>(std::clamp(end.x, -reach, reach)), static_cast<int>(std::clamp(end.y, -reach, reach))};
}

/// Where a value lies between two limits, from 0 to 1; held short of overflowing what is computed from it.
double share(double value, double low, double high) {
    return std::clamp((value - low) / (high - low), -1e60, 1e60);
}

/// Draws a diagram whose axes have been scaled.
class Plot {
public:
    Plot(Screen& screen, const MyDiagram& diagram)
        : screen_(screen), diagram_(diagram), units_(screen), plot_(diagram.plot()) {}

    void ShowAxes() {
        const Colour colour = diagram_.Color[0];
        const Rect frame = units_.pixels(plot_);
        screen_.raster.rectangle(frame, colour);
        for (int row = 1; row < grid_rows; ++row) {
            const int y = units_.py(plot_.sy + plot_.height() * row / grid_rows);
            screen_.raster.line({frame.x1, y}, {frame.x2, y}, colour, LineStyle::dotted);
        }

        const Axis& x_axis = diagram_.axes[0];
        for (int tick = 0; tick <= x_axis.Step; ++tick) {
            const int x = static_cast<int>(plot_.sx + plot_.width() * tick / x_axis.Step);
            screen_.raster.line({units_.px(x), frame.y2}, {units_.px(x), frame.y1}, colour, LineStyle::dotted);
            const Area under_tick{x - 1, x + 1, plot_.ey + 2, plot_.ey + 20};
            paint_text(screen_, under_tick, tick_text(x_axis, tick), diagram_.FieldColor, colour);
        }
        for (int axis = 1; axis < axis_count; ++axis) {
            if (diagram_.uses_axis(axis)) number_y_axis(axis);
        }
    }

    void ShowData(const DiagramData& data) {
        screen_.raster.set_viewport({units_.pixels(plot_), true});
        for (int series = 1; series < axis_count; ++series) draw_curve(series, data[0], data[series]);
        screen_.raster.reset_viewport();
    }

private:
    void number_y_axis(int index) {
        const Axis& axis = diagram_.axes[index];
        const int lift = index >= 3 ? 12 : 0;  // clear of the numbers of Y1 and Y2
        screen_.text.vemo_setcolor(diagram_.Color[index]);
        for (int tick = 0; tick <= axis.Step; ++tick) {
            const std::string text = tick_text(axis, tick);
            const int x = is_on_left(index) ? plot_.sx - 8 * static_cast<int>(text.size()) : plot_.ex + 3;
            const int y = plot_.ey - plot_.height() * (tick + axis.First) / grid_rows - lift;
            screen_.text.vemo_outtextxy_grf({units_.px(x), units_.py(y + 10)}, text);
        }
    }

    Position position_of(double x, double y, const Axis& y_axis) const {
        const Axis& x_axis = diagram_.axes[0];
        const double at_bottom = y_axis.Min - y_axis.First * y_axis.Delta;
        const double at_top = y_axis.Max + (grid_rows - y_axis.Last) * y_axis.Delta;
        return {units_.unrounded_x(plot_.width() * share(x, x_axis.Min, x_axis.Max)),
                units_.unrounded_y(plot_.height() * (1 - share(y, at_bottom, at_top)))};
    }

    /// No segment is drawn where x does not grow.
    void draw_curve(int series, std::span<const double> xs, std::span<const double> ys) {
        const Axis& axis = diagram_.axes[diagram_.series[series].WhichAxe];
        std::optional<std::size_t> previous;
        for (std::size_t point = 0; point < std::min(xs.size(), ys.size()); ++point) {
            if (!std::isfinite(xs[point]) || !std::isfinite(ys[point])) continue;
            if (const std::size_t from = previous.value_or(point); !previous || xs[point] > xs[from]) {
                draw_segment(position_of(xs[from], ys[from], axis), position_of(xs[point], ys[point], axis),
                             diagram_.Color[series]);
            }
            previous = point;
        }
    }

    /// Two pixels thick.
    void draw_segment(Position from, Position to, Colour colour) {
        const Point a = within_reach(from, to);
        const Point b = within_reach(to, from);
        for (const auto& [dx, dy] : {Point{0, 0}, {1, 0}, {0, -1}}) {
            screen_.raster.line({a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}, colour);
        }
    }

    Screen& screen_;
    const MyDiagram& diagram_;
    Units units_;
    Area plot_;
};

void show_field(Screen& screen, const MyDiagram& diagram) {
    const auto [sx, ex, sy, ey] = diagram.field;
    paint_field(screen, diagram.field, diagram.FieldColor, -2);
    const auto caption = [&](int top, const std::string& text, Colour colour) {
        if (!text.empty()) paint_text(screen, {sx + 2, ex - 2, top, top + 18}, text, diagram.FieldColor, colour);
    };
    caption(sy + 3, diagram.TopHeader, diagram.TopHeaderColor);
    caption(ey - 20, diagram.BotHeader, diagram.BotHeaderColor);
}

/// The labels of the axes that are drawn. A Y label stands as far below its place as its axis's numbers begin below
/// the top of the plot, so that it stands beside them.
void ShowMetka(Screen& screen, const MyDiagram& diagram) {
    const auto [sx, ex, sy, ey] = diagram.field;
    const Point origins[axis_count] = {{diagram.plot().ex - label_width, ey - label_height},
                                       {sx + 5, sy + 70},
                                       {ex - 85, sy + 70},
                                       {sx + 5, sy},
                                       {ex - 85, sy}};
    const int height = diagram.plot().height();
    for (int axis : {0, 1, 3, 2, 4}) {
        if (!diagram.shows_label(axis)) continue;
        const int below_top = axis == 0 ? 0 : height - height * diagram.axes[axis].Last / grid_rows;
        paint_label(screen, diagram, axis, {origins[axis].x, origins[axis].y + below_top});
    }
}

/// "Данные не определены." when the X series is missing; else the names of the Y series that are missing.
std::optional<std::string> missing_series(const MyDiagram& diagram) {
    const std::string_view undefined = "Данные не определены"_cp;
    if (!diagram.series[0].IsData) return std::string(undefined) + '.';
    std::string names;
    for (const Series& series : diagram.series) {
        if (series.VariableName.empty() || series.IsData) continue;
        (names += names.empty() ? ": " : ", ") += series.VariableName;
    }
    if (names.empty()) return std::nullopt;
    return std::string(undefined) + names + '.';
}

}  // namespace

std::optional<std::string> Show(Screen& screen, MyDiagram& diagram, Area field, const DataKey& key) {
    if (diagram.Number <= 0) return std::nullopt;
    diagram.field = field;
    show_field(screen, diagram);

    const DiagramData data = MakeData(diagram, key);
    scale_diagram(diagram);
    if (diagram.series[0].IsData) {
        Plot plot(screen, diagram);
        plot.ShowAxes();
        plot.ShowData(data);
    }
    ShowMetka(screen, diagram);
    return missing_series(diagram);
}

}  // namespace enginecalc::plotex
