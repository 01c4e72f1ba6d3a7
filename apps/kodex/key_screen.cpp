#include "apps/kodex/key_screen.hpp"

#include "apps/kodex/key_list.hpp"
#include "apps/kodex/questions.hpp"
#include "apps/kodex/service_panel.hpp"
#include "platform/code_page.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::kodex {
namespace {

enum Button { enter_button = Window::first_own_button, choose_button };

Window draw_key_window(Screen& screen) {
    const Rect outline = screen_fraction(screen, 0.165, 0.2, 0.835, 0.4);
    draw_dialog_window(screen, outline);
    write_in(screen, outline, {14, 3}, " Введите Ваш ключ к данным "_cp);

    Window window(screen, outline,
                  {.f1 = Topic::key_screen,
                   .ctrl_f1 = Topic::key_field,
                   .left_click = Topic::key_field,
                   .right_click = {Topic::key_screen, Topic::enter_button, Topic::choose_button}});
    const auto left_of = [&](int button) {
        return ButtonPlace{Corner::top_right, outline.x2 - window.button(button).x1 + 2, dialog_margin};
    };
    window.draw_button(enter_button, left_of(Window::esc_button), " Enter-Ввод "_cp);
    window.draw_button(choose_button, left_of(enter_button), " Alt+b-Выбор "_cp);
    return window;
}

}  // namespace

KeyScreen::KeyScreen(Desk& desk) : desk_(desk), window_(draw_key_window(desk.screen)) {
    draw_relief(Relief::raised);
    draw_field(desk.screen, key_field().inset(-1, 0));
    show_key(read_current_key());
}

bool KeyScreen::run() {
    for (;;) {
        const auto [key, button] = window_.interpret(desk_.editor.edit_line(key_field().top_left(), typed_));
        if (key == Key::escape) return false;
        if ((key == Key::enter || button == enter_button) && accept_typed_key()) return true;
        if ((key == Key::alt_b || button == choose_button) && !keys_.empty()) choose_from_list();
    }
}

Rect KeyScreen::key_field() const {
    const Rect cells = desk_.screen.text.pixels_of({{25, 4}, {24 + DataKey::length, 4}});
    const Point corner = window_.panel().top_left();
    return {corner.x + cells.x1, corner.y + cells.y1, corner.x + cells.x2, corner.y + cells.y2};
}

void KeyScreen::show_key(const DataKey& key) {
    typed_.set_text(key.text());
    desk_.editor.draw_line(key_field().top_left(), typed_);
    show_service_info(desk_.screen, read_service_info(key));
}

void KeyScreen::draw_relief(Relief relief) {
    desk_.screen.frames.setram({.bevel_x = 4, .bevel_y = 4});
    desk_.screen.frames.draw_ramka(window_.panel(), relief);
    desk_.screen.frames.setram(grey_frames);
    window_.draw_buttons(relief);
    if (keys_.empty()) window_.draw_button(choose_button, Relief::flat);
}

void KeyScreen::choose_from_list() {
    window_.press_button(choose_button);
    draw_relief(Relief::flat);
    const auto chosen = choose_key(desk_, keys_);
    draw_relief(Relief::raised);
    if (const auto key = chosen ? chosen : DataKey::parse(typed_.text())) show_key(*key);
}

bool KeyScreen::accept_typed_key() {
    window_.press_button(enter_button);
    const auto key = DataKey::parse(typed_.text());
    if (!key || key->text().find(' ') != std::string::npos) {
        desk_.screen.input.beep();
        return false;
    }
    draw_relief(Relief::flat);
    if (make_current(*key)) return true;
    draw_relief(Relief::raised);
    return false;
}

bool KeyScreen::make_current(const DataKey& key) {
    // A project whose creation was cut short is created anew.
    if (std::ranges::find(keys_, key) != keys_.end() && project_state(key) != ProjectState::half_made) {
        if (!confirm_existing_key(desk_, key)) return false;
        write_current_key(key);
        return true;
    }
    const auto info = confirm_new_key(desk_);
    if (info) create_key_files(key, *info, desk_.mouse.mouse_on());
    return info.has_value();
}

}  // namespace enginecalc::kodex
