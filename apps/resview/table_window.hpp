#pragma once

#include "apps/resview/scroll.hpp"
#include "ui/kit/menu_desk.hpp"
#include "ui/kit/result_table.hpp"

namespace enginecalc::resview {

enum class Button { escape, print, block, page_down, down, page_up, up };

/// The look of the table view: all the screen below the top bar, with a title, the buttons and a field for the table.
class TableWindow {
public:
    /// Opens as the desk's next level, with an empty field.
    TableWindow(MenuDesk& desk, std::string_view title);

    bool contains(Point point) const { return level_.contains(point); }
    std::optional<Button> button_at(Point point) const;

    void draw(Button button, Relief relief) { level_.draw_button(static_cast<int>(button), relief); }
    void enable(Button button, bool enabled) { draw(button, enabled ? Relief::raised : Relief::flat); }
    void press(Button button) { level_.press_button(static_cast<int>(button)); }

    /// The header, and under it the rows in sight; those of `highlighted` in white.
    void draw_table_lines(const ResultTable& table, const Scroll& scroll, std::optional<Block> highlighted);

private:
    void draw_table_window(std::string_view title);
    void draw_buttons();
    Rect outline(Button button) const { return level_.button(static_cast<int>(button)); }
    Rect field() const;

    Screen& screen_;
    OpenLevel level_;
};

}  // namespace enginecalc::resview
