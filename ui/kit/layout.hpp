// The look that the interactive programs share.
#pragma once

#include "ui/kit/level.hpp"

namespace enginecalc {

/// Grey frames with bevels of two pixels, the face left as it is.
inline constexpr FrameChange grey_frames{Colour::white, Colour::dark_grey, Colour::light_grey, 2, 2, false};

/// Sets the grid of 25 × 80 cells, black letters and `grey_frames`.
void use_common_style(Screen& screen);

/// A rectangle whose edges are given as fractions of the highest coordinates.
Rect screen_fraction(const Screen& screen, double left, double top, double right, double bottom);

/// From the edge of a dialog window to its buttons, pixels.
inline constexpr int dialog_margin = 11;

/// A grey window: a wide raised edge and, `groove` pixels inside it, a narrow sunk one.
void draw_dialog_window(Screen& screen, Rect outline, int groove = 8);

/// The red " Да " and " Нет " at the foot of a dialog window.
void draw_answer_buttons(Screen& screen, Level& dialog, int yes_button, int no_button);

/// Writes at a cell counted from the top left corner of `box`; viewport and font colour stay as they are.
void write_in(Screen& screen, Rect box, Cell cell, std::string_view text, Colour colour = Colour::black);

/// Writes from the bottom left pixel of the first character; the font colour stays as it is.
void write_at(Screen& screen, Point origin, std::string_view text, Colour colour);

}  // namespace enginecalc
