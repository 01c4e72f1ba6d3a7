/*
 * Draws a panel that shows the printer's settings without changing them, and waits until the user
 * leaves it. The values are read once, when the panel is drawn. The order of the steps is fixed:
 * the level is opened, the screen under it saved, and only then the panel drawn, since the saved
 * picture has to hold what the panel covers.
 */
#include "apps/print/settings_panel.hpp"

#include "apps/print/print_desk.hpp"
#include "apps/print/settings.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::printing {
namespace {

constexpr int escape_button = 0;
constexpr int settings_topic = 2;

struct SettingLine {
    std::string_view label;
    Identifier id;
    std::array<std::string_view, 5> texts;  ///< by value
};

// A text's position is the value it stands for, so the order within a row must not change. Rows
// with fewer than five texts leave the rest empty: a frame setting of 1 shows the second text, and
// one of 3 shows the label alone.
constexpr SettingLine setting_lines[] = {
    {"Тип шрифта        : "_cp, font_setting, {" Однопроходный"_cp, " Двухпроходный"_cp, " Четырехпроходный"_cp}},
    {"Наличие рамки     : "_cp, frame_setting, {" Нет"_cp, " Есть"_cp}},
    {"Нумерация страниц : "_cp, numbering_setting, {" Нет"_cp, " Есть"_cp}},
    {"Тип бумаги        : "_cp, paper_setting, {" Рулон"_cp, " Листы"_cp}},
    {"Устройство вывода : "_cp,
     port_setting,
     {" Файл"_cp, " Принтер на lpt1:"_cp, " Принтер на lpt2:"_cp, " Сетевой принтер на lpt1:"_cp,
      " Сетевой принтер на lpt2:"_cp}},
};

std::string text_of(const SettingLine& line) {
    const int value = read_setting(line.id);
    // Guards the index: a stored value outside 0 to 4 also shows only the label.
    const bool known = value >= 0 && value < std::ssize(line.texts);
    return std::string(line.label).append(known ? line.texts[value] : "");
}

void draw_settings(Screen& screen, Level& level) {
    draw_dialog_window(screen, level.panel());
    write_in(screen, level.panel(), {2, 2}, " Параметры работы принтера "_cp);
    level.draw_button(escape_button, {Corner::top_right, dialog_margin, dialog_margin}, "Esc -  Выход"_cp);

    const Rect field = screen_fraction(screen, 0.2, 0.69, 0.8, 0.92);
    draw_frame(screen.raster, field, Relief::sunk, {Colour::white, Colour::dark_grey, Colour::light_blue, 2, 2, true});
    for (int row = 1; const SettingLine& line : setting_lines) write_in(screen, field, {2, row++}, text_of(line));
}

void wait_until_left(MenuDesk& desk, Level& level, int escape_topic) {
    while (!desk.closing_down()) {
        kbd_flush(desk.screen);
        const Event event = next_event(desk.screen, desk.mouse);
        // An event that the desk takes is finished with; going back to the loop's head also
        // notices a close-down.
        if (desk.handle_top_bar(event, settings_topic) || desk.handle_close_down(event)) continue;

        // The position counts only for events without a key. The panel draws a single button, so a
        // hit on one means escape.
        const bool on_escape = !event.key && level.button_at(event.click.position);
        if (event.key == Key::escape || (on_escape && event.left_click())) {
            return level.press_button(escape_button, PrintDesk::press_time);
        }
        if (event.key == Key::ctrl_f1 || event.right_click()) desk.show_help(on_escape ? escape_topic : settings_topic);
    }
}

}  // namespace

void show_settings_panel(MenuDesk& desk, const MenuRecord& record) {
    OpenLevel level(desk, screen_fraction(desk.screen, 0.18, 0.6, 0.82, 0.95));
    const SavedArea under = save_rect(desk.screen, level.panel(), record.file.at_level(desk.level()));
    draw_settings(desk.screen, level);
    wait_until_left(desk, level, record.help.front());
    under.restore_rect();
}

}  // namespace enginecalc::printing
