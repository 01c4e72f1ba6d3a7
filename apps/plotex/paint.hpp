// The shapes that diagrams and widgets are made of.
#pragma once

#include "apps/plotex/diagram.hpp"

namespace enginecalc::plotex {

/// A filled rectangle with a bevel of `depth` pixels: raised above 0, sunk below.
void paint_field(Screen& screen, Area area, Colour fill, int depth = 0);

/// Fills the area and centres the text on it; the text may be the wider of the two.
void paint_text(Screen& screen, Area area, std::string_view text, Colour fill, Colour front);

/// One of the diagram's free labels, in its colours; `origin` is in virtual units.
void paint_label(Screen& screen, const MyDiagram& diagram, int axis, Point origin);

}  // namespace enginecalc::plotex
