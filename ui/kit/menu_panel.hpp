#pragma once

#include "ui/kit/menu_desk.hpp"

namespace enginecalc {

/// Where a record's panel opens beside its parent's; above its row if there is no room below.
Rect menu_panel_outline(const Screen& screen, Rect parent, const MenuRecord& record);

/// The look of one open panel: an Esc button and a column of items, one of them selected: the only raised one.
class MenuPanel {
public:
    static constexpr int escape_button = 0;

    /// Opens it as the desk's next level.
    MenuPanel(MenuDesk& desk, const MenuRecord& record);
    /// Puts back what it covered. The root panel stays on the screen.
    void close() const;

    const MenuRecord& record() const { return record_; }
    int selected() const { return selected_; }

    /// 0 is the Esc button, i + 1 the item i.
    std::optional<int> button_at(Point point) const { return level_.button_at(point); }

    /// Items wrap around: -1 is the last.
    void move_highlight(int item);
    void press_selected(std::chrono::milliseconds time = std::chrono::milliseconds(250));
    void press_esc_button();

    /// Presses the selected item and flattens the rest, while something else has the keys.
    void deactivate();
    /// Undoes that, unless the panel is about to close as well.
    void activate();

private:
    void draw_menu_panel();
    void draw_edge(Relief relief);
    Relief relief_of(int item) const;

    MenuDesk& desk_;
    const MenuRecord& record_;
    OpenLevel level_;
    std::optional<SavedArea> under_;
    int selected_ = 0;
};

}  // namespace enginecalc
