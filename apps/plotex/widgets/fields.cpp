/*
 * Runs the typing loop of the fields. Giving a field the focus starts the loop at once, and
 * `SetActive` returns only after an event that the field cannot use. That event is handed back, so
 * the menu reads it next and decides where the focus goes.
 */
#include "apps/plotex/widgets/fields.hpp"

#include <utility>

#include "apps/plotex/paint.hpp"

namespace enginecalc::plotex {

void MyField::Show() {
    color = active ? Colour::cyan : Colour::light_grey;
    paint_field(desk.screen, area, color, -1);
    show_contents();
}

void MyField::SetActive(bool focused) {
    MyObject::SetActive(focused);
    if (focused) Edit();
}

void MyField::Edit() {
    start_editing();
    while (take(desk.events.Input())) Show();
    desk.events.UnInput();
}

bool MyField::take(const Event& event) {
    // A click inside is used up here and keeps the editing going; one elsewhere ends it.
    if (!event.key) return event.left_click() && IsIn(event.click.position);

    if (event.key == Key::backspace || event.key == Key::del) {
        erase_last();
    } else if (character_code(*event.key) >= ' ') {
        type(static_cast<char>(character_code(*event.key)));
    } else {
        return take_command(*event.key);
    }
    return true;
}

void MyEdit::show_contents() {
    paint_text(desk.screen, area.inset(2), txt, color, Colour::black);
}

void MyEdit::type(char character) {
    // Only the first character after `start_editing` clears the old text: typing x and y over
    // "abc" leaves "xy".
    if (std::exchange(replaces_, false)) txt.clear();
    // A character beyond the limit is dropped, yet it counts as used, so the editing goes on.
    if (txt.size() < n) txt += character;
}

void MyEdit::erase_last() {
    if (!txt.empty()) txt.pop_back();
}

void MyFEdit::show_contents() {
    paint_label(desk.screen, desk.Diag, n, {area.sx, area.sy});
}

bool MyFEdit::take_command(Key key) {
    MyFreeChar none;  // takes the commands of an empty label
    MyFreeChar& last = label().FreeChar.empty() ? none : label().FreeChar.back();
    switch (key) {
        case Key::page_up: last.Resize(1); break;
        case Key::page_down: last.Resize(-1); break;
        case Key::ctrl_left: last.Move(-1, 0); break;
        case Key::ctrl_right: last.Move(1, 0); break;
        case Key::ctrl_up: last.Move(0, -1); break;
        case Key::ctrl_down: last.Move(0, 1); break;
        case Key::alt_f1:
        case Key::alt_f2:
        case Key::alt_f3:
        // Counted from Alt+F1, which gives 1; Alt+F4 gives 4 as long as the scan codes are
        // consecutive. `paint_label` uses the number as an index into the diagram's colours.
        case Key::alt_f4: last.color = 1 + scan_code(key) - scan_code(Key::alt_f1); break;
        default: return false;
    }
    return true;
}

}  // namespace enginecalc::plotex
