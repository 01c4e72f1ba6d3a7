#include "apps/kodex/window.hpp"

#include "platform/code_page.hpp"
#include "ui/kit/launch.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::kodex {

Window::Window(Screen& screen, Rect outline, WindowHelp help)
    : Level(screen, outline, Edges::outside), screen_(screen), help_(std::move(help)) {
    draw_button(esc_button, {Corner::top_right, dialog_margin, dialog_margin}, " Esc-Выход "_cp);
    draw_button(help_button, {Corner::top_left, dialog_margin, dialog_margin}, " F1-Помощь "_cp);
}

Command Window::interpret(const Event& event) {
    if (const auto topic = topic_of(event)) {
        const HelpFiles files{"help\\kodex.cmd", "help\\kodex.txt", "kodex.bin"};
        call_help(screen_, static_cast<int>(*topic), files, *this, help_button);
        return {};
    }
    const Command command = command_of(event);
    if (command.key == Key::escape) press_button(esc_button);
    return command;
}

Command Window::command_of(const Event& event) const {
    if (!event.left_click()) return {.key = event.key};
    const auto item = button_at(event.click.position);
    if (item == esc_button || !contains(event.click.position)) return {.key = Key::escape};
    return {.button = item};
}

std::optional<Topic> Window::topic_of(const Event& event) const {
    if (event.key == Key::f1) return help_.f1;
    if (event.key == Key::ctrl_f1) return help_.ctrl_f1;

    const auto item = button_at(event.click.position);
    if (event.left_click() && item == help_button) return help_.left_click;
    if (!event.right_click() || !item) return std::nullopt;
    if (item == esc_button) return Topic::esc_button;
    return help_.right_click[std::min<std::size_t>(*item - help_button, help_.right_click.size() - 1)];
}

SavedArea open_panel(Screen& screen, Rect outline) {
    SavedArea under = save_rect(screen, outline, "kodexold.bin");
    draw_dialog_window(screen, outline);
    return under;
}

void draw_field(Screen& screen, Rect interior) {
    screen.frames.setram(grey_frames);
    screen.frames.draw_ramka(interior.inset(-2, -2), Relief::sunk);
    screen.raster.bar(interior, screen.text.vemo_getbkcolor());
}

}  // namespace enginecalc::kodex
