/*
 * Turns one event into a key for the loops of the table view. The top bar gets the event first,
 * then the ways of closing the desk, and last the buttons or the key itself. An empty result tells
 * the caller to redraw and ask again.
 */
#include "apps/resview/table_controls.hpp"

namespace enginecalc::resview {
namespace {

std::optional<Key> on_click(MenuDesk& desk, const TableWindow& window, const Controls& controls, const Event& event) {
    const std::optional<Button> button = window.button_at(event.click.position);
    if (!button && event.right_click() && window.contains(event.click.position)) desk.show_help(controls.screen_topic);

    for (const ButtonUse& use : controls.buttons) {
        // A click beside the buttons leaves `button` empty, which is unequal to each entry, so
        // nothing comes of it.
        if (use.button != button) continue;
        if (event.left_click()) return use.key;
        if (event.right_click()) desk.show_help(use.topic);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> next_command(MenuDesk& desk, const TableWindow& window, const Controls& controls) {
    kbd_flush(desk.screen);
    const Event event = next_event(desk.screen, desk.mouse);
    if (desk.handle_top_bar(event, controls.screen_topic)) return std::nullopt;
    if ((event.key || controls.closes_on_outside_click) && desk.handle_close_down(event)) return std::nullopt;
    if (!event.key) return on_click(desk, window, controls, event);
    if (event.key != Key::ctrl_f1) return event.key;

    desk.show_help(controls.context_topic);
    return std::nullopt;
}

}  // namespace enginecalc::resview
