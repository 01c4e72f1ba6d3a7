/*
 * Walks the menu by recursion: menu_loop opens a panel and waits for events, activate_item runs
 * the records of the chosen item, and a submenu record enters menu_loop again. Once the desk is
 * closing down, the nested loops end one after another, and each closes its panel on the way out.
 */
#include "ui/kit/menu_tree.hpp"

namespace enginecalc {

void MenuTree::run() {
    try {
        menu_loop(desk.menu.root());
    } catch (const LeaveProgram&) {
        // The levels have removed their screen files on the way here.
    }
}

void MenuTree::menu_loop(const MenuRecord& record) {
    MenuPanel panel(desk, record);
    while (!desk.closing_down()) {
        kbd_flush(desk.screen);
        const Event event = wait_in_panel();
        // The desk sees the event before the panel does. What it handles goes back to the loop
        // condition, where a close-down is noticed.
        if (desk.handle_top_bar(event, desk.style.panel_topic) || desk.handle_close_down(event)) continue;
        if ((event.key ? on_key(panel, *event.key) : on_click(panel, event)) == Panel::closes) {
            panel.press_esc_button();
            break;
        }
    }
    panel.close();
}

MenuTree::Panel MenuTree::on_key(MenuPanel& panel, Key key) {
    switch (key) {
        case Key::escape: return Panel::closes;
        case Key::enter: activate_item(panel); break;
        case Key::up: panel.move_highlight(panel.selected() - 1); break;
        case Key::down: panel.move_highlight(panel.selected() + 1); break;
        case Key::ctrl_f1: desk.show_help(panel.record().help_for_item(panel.selected())); break;
        default: break;
    }
    return Panel::stays;
}

MenuTree::Panel MenuTree::on_click(MenuPanel& panel, const Event& event) {
    const std::optional<int> button = panel.button_at(event.click.position);
    if (!button) return Panel::stays;

    const bool on_escape = button == MenuPanel::escape_button;
    // This is -1 for the Esc button, so it may be used only where on_escape is false.
    const int item = *button - 1;
    if (event.right_click()) {
        desk.show_help(on_escape ? panel.record().help.front() : panel.record().help_for_item(item));
    } else if (event.left_click()) {
        if (on_escape) return Panel::closes;
        // The highlight must move first, because activate_item runs whatever item is selected.
        panel.move_highlight(item);
        activate_item(panel);
    }
    return Panel::stays;
}

void MenuTree::activate_item(MenuPanel& panel) {
    for (const MenuRecord* record : desk.menu.records_under(panel.record(), panel.selected())) {
        // One item can lead to several records. Asking before each of them keeps the later ones
        // from starting after an earlier one has begun the close-down; after_item still runs.
        if (desk.closing_down()) break;
        if (record->keyword == Keyword::menu) {
            panel.deactivate();
            menu_loop(*record);
            panel.activate();
        } else {
            run_leaf(panel, *record);
        }
    }
    after_item();
}

}  // namespace enginecalc
