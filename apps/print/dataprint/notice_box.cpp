#include "apps/print/dataprint/notice_box.hpp"

#include "apps/print/print_desk.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::printing {
namespace {

constexpr int continue_button = 0;

void wait_for_key_or_left_click(Screen& screen, Mouse& mouse) {
    for (; !screen.input.key_waiting(); screen.input.wait()) {
        if (mouse.mouse_state().buttons == left_button) return mouse.wait_for_release();
    }
    screen.input.read_key();
}

}  // namespace

void show_nothing_to_print(MenuDesk& desk) {
    Screen& screen = desk.screen;
    const Rect box = screen_fraction(screen, 0.1, 0.4, 0.9, 0.63);
    OpenLevel level(desk, box);
    const SavedArea under = save_rect(screen, box, "inform.bin");

    draw_dialog_window(screen, box, 6);
    const int dx = static_cast<int>(0.315 * screen.MaxX()) + 9;
    level.draw_button(continue_button, {Corner::bottom_right, dx, 9}, "Продолжение"_cp);
    write_in(screen, box, {21, 2}, "Нет информации для печати"_cp, Colour::red);
    write_in(screen, box, {15, 4}, "Для продолжения нажмите любую клавишу"_cp, Colour::red);

    desk.mouse.mouse_limit(box);
    wait_for_key_or_left_click(screen, desk.mouse);
    desk.mouse.mouse_limit(screen.bounds());

    level.press_button(continue_button, PrintDesk::press_time);
    under.restore_rect();
}

}  // namespace enginecalc::printing
