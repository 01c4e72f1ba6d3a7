// A diagram's definition, with what its last drawing derived from it. Texts are in the code page.
#pragma once

#include <array>
#include <string>

#include "apps/plotex/label.hpp"
#include "apps/plotex/units.hpp"

namespace enginecalc::plotex {

/// Series, axes, colours and labels come in fives: 0 is X, 1 to 4 are Y1 to Y4.
inline constexpr int axis_count = 5;

inline constexpr int grid_rows = 7;
inline constexpr std::size_t longest_caption = 40;
inline constexpr std::size_t longest_variable_name = 6;

struct Series {
    std::string VariableName;  ///< an identifier or a part of a column's header; empty if the series is not used
    int WhichAxe = 0;

    // Derived.
    bool IsData = false;  ///< whether it was found
    double SMin = 0;
    double SMax = 0;
};

struct Axis {
    bool IsMin = false;  ///< whether the user has fixed `Min`; a drawing rounds it either way
    bool IsMax = false;
    double Min = 0;
    double Max = 0;
    int MinPer = 0;    ///< where a Y axis begins, in per cent of the plot's height from the bottom
    int MaxPer = 100;  ///< where it ends
    int Scale = 0;     ///< other than 0: prefer the steps that suit angles

    // Derived.
    int First = 0;     ///< the grid row where a Y axis begins
    int Last = 0;      ///< where it ends
    double Step = 0;   ///< the number of intervals
    double Delta = 0;  ///< the length of one
};

struct MyDiagram {
    int Number = 0;  ///< the key in the diagram file; nothing is drawn or saved unless it is positive
    std::string Name;
    Colour FieldColor = Colour::light_grey;
    std::string TopHeader;
    Colour TopHeaderColor = Colour::black;
    std::string BotHeader;
    Colour BotHeaderColor = Colour::black;

    std::array<Series, axis_count> series{{{"", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4}}};
    std::array<Axis, axis_count> axes{};
    /// 0: frame, grid and X ticks; k: the curve of series k and the ticks of axis k.
    std::array<Colour, axis_count> Color{};
    std::array<MyFreeString, axis_count> Metka{};

    // Derived.
    Area field;
    Area margins;  ///< between each edge of the field and the plot

    /// Back to the defaults, but for the labels.
    void ClearDiagram() { *this = {.Metka = Metka}; }

    /// A series that names no Y axis, and the X series, get the axis of their own index.
    void correct_axis_choices() {
        for (int index = 0; Series & one : series) {
            if (index == 0 || one.WhichAxe < 1 || one.WhichAxe >= axis_count) one.WhichAxe = index;
            ++index;
        }
    }

    /// Whether a Y series that was found is drawn against this Y axis.
    bool uses_axis(int axis) const {
        return std::any_of(series.begin() + 1, series.end(),
                           [&](const Series& one) { return one.IsData && one.WhichAxe == axis; });
    }

    /// Whether an axis's label is drawn: it has characters, and the frame and a curve against that axis are drawn.
    bool shows_label(int axis) const {
        return !Metka[axis].FreeChar.empty() && series[0].IsData && (axis == 0 || uses_axis(axis));
    }

    Area plot() const {
        return {field.sx + margins.sx, field.ex - margins.ex, field.sy + margins.sy, field.ey - margins.ey};
    }
};

}  // namespace enginecalc::plotex
