/*
 * Shows a notice in a box over the current screen, waits for it to be acknowledged, shows its
 * button pressed and restores what was beneath.
 */
#include "apps/print/dataprint/notice_box.hpp"

#include "apps/print/print_desk.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::printing {
namespace {

constexpr int continue_button = 0;
constexpr int groove = 6;
constexpr int margin = groove + 3;

}  // namespace

void show_nothing_to_print(MenuDesk& desk) {
    Screen& screen = desk.screen;
    const Rect box = screen_fraction(screen, 0.1, 0.4, 0.9, 0.63);
    OpenLevel level(desk, box);
    // Must be saved before the window is drawn, or the restore would bring back the box itself.
    const SavedArea under = save_rect(screen, box, "inform.bin");

    draw_dialog_window(screen, box, groove);
    // With a `MaxX` of 639 this gives 201 + 9 = 210.
    const int dx = static_cast<int>(0.315 * screen.MaxX()) + margin;
    level.draw_button(continue_button, {Corner::bottom_right, dx, margin}, "Продолжение"_cp);
    write_in(screen, box, {21, 2}, "Нет информации для печати"_cp, Colour::red);
    write_in(screen, box, {15, 4}, "Для продолжения нажмите любую клавишу"_cp, Colour::red);

    wait_for_acknowledgement(screen, desk.mouse, box, left_button);

    level.press_button(continue_button, PrintDesk::press_time);
    under.restore_rect();
}

}  // namespace enginecalc::printing
