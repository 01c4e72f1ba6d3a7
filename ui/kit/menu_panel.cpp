/*
 * Draws one open panel and keeps the relief of its buttons in step with selected_. The constructor
 * computes the outline from the parent's panel, opens the level, saves what lies beneath and only
 * then draws; close() puts the saved pixels back. While a submenu or a leaf has the keys, the
 * panel stands between deactivate() and activate(), which leave the selection unchanged.
 */
#include "ui/kit/menu_panel.hpp"

namespace enginecalc {
namespace {

int button_of(int item) {
    return item + 1;
}

int item_pitch(const Screen& screen) {
    return screen.text.vemo_textheight() + 6;
}

/// The longest caption, in cells.
int len_panel(const MenuRecord& record) {
    return static_cast<int>(std::ranges::max(record.names, {}, &std::string::size).size());
}

}  // namespace

Rect menu_panel_outline(const Screen& screen, Rect parent, const MenuRecord& record) {
    const int cell = screen.text.cell_width();
    const int width = (len_panel(record) + 2) * cell + 8;
    const int height = static_cast<int>(item_pitch(screen) * (record.item_count() + 2.5));
    const int left = parent.x1 + record.shift_x * cell - 2;
    const int top = parent.y1 + record.shift_y * item_pitch(screen);
    if (top + height - 1 < screen.MaxY()) return {left, top, left + width - 1, top + height - 1};

    // The panel would reach the bottom of the screen, so its lower edge goes above the row it
    // belongs to: with text 14 high and top at 300, bottom is 281.
    const int bottom = top - (screen.text.vemo_textheight() + 4) - 1;
    return {left, bottom - height, left + width - 1, bottom};
}

MenuPanel::MenuPanel(MenuDesk& desk, const MenuRecord& record)
    : desk_(desk), record_(record), level_(desk, menu_panel_outline(desk.screen, desk.innermost().panel(), record)) {
    // The area has to be saved before draw_menu_panel, or the file would hold the panel itself. At
    // the root level under_ stays empty, which is why close() does nothing there.
    if (desk.level() > MenuDesk::root_level) {
        under_.emplace(desk.style.save_panel(desk.screen, level_.panel(), record.file.at_level(desk.level())));
    }
    draw_menu_panel();
}

void MenuPanel::close() const {
    if (under_) under_->restore_rect();
}

void MenuPanel::move_highlight(int item) {
    // Adding the count first keeps the remainder from being negative: with 4 items, -1 becomes 3
    // and 4 becomes 0. selected_ already has its new value when the loop asks relief_of, so the
    // old item is drawn flat and the new one raised.
    const int previous = std::exchange(selected_, (item + record_.item_count()) % record_.item_count());
    for (int changed : {previous, selected_}) level_.draw_button(button_of(changed), relief_of(changed));
}

void MenuPanel::press_selected(std::chrono::milliseconds time) {
    level_.press_button(button_of(selected_), time);
}

void MenuPanel::press_esc_button() {
    level_.press_button(escape_button, desk_.style.escape_press);
}

void MenuPanel::deactivate() {
    press_selected();
    level_.draw_buttons(Relief::flat);
    level_.draw_button(escape_button, Relief::flat, desk_.style.escape_caption_again);
    // Has to follow the flattening above, so that the item which led to the submenu or leaf still
    // stands out.
    level_.draw_button(button_of(selected_), Relief::raised);
    draw_edge(Relief::flat);
}

void MenuPanel::activate() {
    if (desk_.closing_down()) return;
    level_.draw_button(escape_button, Relief::raised, desk_.style.escape_caption_again);
    for (int item = 0; item < record_.item_count(); ++item) level_.draw_button(button_of(item), relief_of(item));
    draw_edge(Relief::raised);
}

void MenuPanel::draw_menu_panel() {
    Screen& screen = desk_.screen;
    const Rect groove = level_.panel().inset(3, 3);
    screen.raster.bar(level_.panel(), Colour::light_grey);
    screen.raster.rectangle(groove, Colour::dark_grey);

    screen.text.vemo_setcolor(Colour::black);
    level_.draw_button(escape_button, {Corner::top_right, 5, 5}, "Esc - Выход"_cp);
    // The rule takes its height from the Esc button, so that button must be drawn first.
    const int rule_y = level_.button(escape_button).y2 + 2;
    screen.raster.line({groove.x1, rule_y}, {groove.x2, rule_y}, Colour::dark_grey);

    ButtonPlace place{Corner::top_left, screen.text.cell_width(), 0, len_panel(record_)};
    for (int item = 0; item < record_.item_count(); ++item) {
        // Two rows are left free for the Esc button and the rule: at a pitch of 20, item 0 starts
        // at 42 and item 1 at 62.
        place.dy = item_pitch(screen) * (item + 2) + 2;
        level_.draw_button(button_of(item), place, record_.names[item], relief_of(item));
    }
    draw_edge(Relief::raised);
}

void MenuPanel::draw_edge(Relief relief) {
    constexpr FrameStyle edge{Colour::white, Colour::dark_grey, Colour::light_grey, 3, 3};
    draw_frame(desk_.screen.raster, level_.panel(), relief, edge);
}

/// With the mouse in use too, since Enter runs the selected item; a flat item still takes a click.
Relief MenuPanel::relief_of(int item) const {
    return item == selected_ ? Relief::raised : Relief::flat;
}

}  // namespace enginecalc
