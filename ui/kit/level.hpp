// The buttons of the top bar, of a panel or of a dialog.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "kit/screen/screen.hpp"

namespace enginecalc {

enum class Corner { top_left, top_right, bottom_right, bottom_left };

struct ButtonPlace {
    Corner corner;  ///< of the level's panel
    int dx;         ///< from that corner inwards, pixels
    int dy;
    int width = 0;  ///< in cells; 0 fits the caption
};

/// Whether a point on a rectangle's edge lies in it.
enum class Edges { inside, outside };

/// One level of what is open on the screen: its panel's rectangle and those of its buttons, counted from 0.
class Level {
public:
    Level(Screen& screen, Rect panel, Edges edges = Edges::inside)
        : screen_(screen), edges_(edges), ext_cont_square(panel) {}

    Rect panel() const { return ext_cont_square; }
    Rect button(int item) const { return ext_cont_button.at(item); }

    /// A button's first drawing, which fixes its rectangle. The caption takes the font colour.
    void draw_button(int item, ButtonPlace place, std::string_view caption, Relief relief = Relief::raised);
    /// Draws it again; without a caption only the bevels change.
    void draw_button(int item, Relief relief, std::string_view caption = {});
    /// The bevels of all buttons.
    void draw_buttons(Relief relief);
    /// Shows a button pressed for a while, then raised.
    void press_button(int item, std::chrono::milliseconds time = std::chrono::milliseconds(100));

    bool contains(Point point) const { return holds(ext_cont_square, point); }
    std::optional<int> button_at(Point point) const;

private:
    bool holds(Rect area, Point point) const;

    Screen& screen_;
    Edges edges_;
    Rect ext_cont_square;
    std::vector<Rect> ext_cont_button;
};

}  // namespace enginecalc
