/*
 * Reads events in a loop and moves the focus or presses a widget until there is a result for the
 * caller. The key and click handlers return nothing to keep the loop going, since 0 is itself a
 * result. They mostly just change `active`; `ReActive` then brings the widgets into line before
 * the next event is read. If the focused widget is an edit field, that step lasts until the field
 * hands back an event. A menu needs at least one widget before `Input` or `bounds` is called.
 */
#include "apps/plotex/widgets/menu.hpp"

#include "platform/code_page.hpp"

namespace enginecalc::plotex {
namespace {

constexpr int general_topic = 1;

}  // namespace

MyKey& MyMenu::add_help_key(bool in_bar) {
    MyKey& key = add_key({2, 94, 2}, "F1-Помощь"_cp, {3, help_wanted, Key::f1});
    // The pointer stays good while more widgets are added, because the growing list moves only the
    // owning pointers.
    HelpKey = &key;
    help_key_takes_focus_ = in_bar;
    return key;
}

void MyMenu::link_column(const std::vector<MyObject*>& column) {
    if (first_column_.empty()) first_column_ = column;
    for (std::size_t i = 1; i < column.size(); ++i) {
        // For a column A, B, C this sets A down to B and B down to C, and the reverse for Up. A's
        // Up and C's Down stay null, which `focus_on` resolves. Every widget must already belong
        // to this menu, as the index is not checked.
        if (MyObject*& down = entries_[index_of(column[i - 1])].Dn; down == nullptr) down = column[i];
        if (MyObject*& up = entries_[index_of(column[i])].Up; up == nullptr) up = column[i - 1];
    }
}

int MyMenu::Input() {
    // The first entry may be a plain text, which cannot hold the focus.
    if (!takes_keyboard_focus(active)) step_focus(1);
    for (const MenuStruct& entry : entries_) entry.ptr->Show();
    for (;;) {
        ReActive();
        const Event event = desk.events.Input();
        if (const auto result = event.key ? on_key(*event.key) : on_click(event)) return *result;
    }
}

Area MyMenu::bounds() const {
    Area all = entries_.front().ptr->bounds();
    for (const MenuStruct& entry : entries_) {
        const Area one = entry.ptr->bounds();
        all = {std::min(all.sx, one.sx), std::max(all.ex, one.ex), std::min(all.sy, one.sy), std::max(all.ey, one.ey)};
    }
    return all;
}

void MyMenu::ReActive() {
    MyObject& focused = *entries_[active].ptr;
    for (const MenuStruct& entry : entries_) {
        // The old widget is switched off first, since switching on an edit field does not return
        // until its editing is over.
        if (entry.ptr->is_active() && entry.ptr.get() != &focused) entry.ptr->SetActive(false);
    }
    // Repeated even for a widget that is active already; this is what puts an edit field back into
    // its loop.
    focused.SetActive(true);
}

int MyMenu::press(std::size_t index) {
    // The focus stays where it was when the help key is pressed that it cannot reach; a focused edit field, made
    // active again, would take the next key.
    if (takes_keyboard_focus(index)) {
        active = index;
        ReActive();
    }
    entries_[index].ptr->Press();
    return entries_[index].role.ret;
}

std::optional<int> MyMenu::on_key(Key key) {
    const MenuStruct& focused = entries_[active];
    const bool on_help_key = focused.ptr.get() == HelpKey;
    switch (key) {
        case Key::escape: return dismissed;
        case Key::enter: return focused.role.ret != 0 ? std::optional(press(active)) : std::nullopt;
        case Key::ctrl_f1: desk.Help(focused.role.HelpIndex); break;
        case Key::left: step_focus(-1); break;
        case Key::right:
        case Key::tab: step_focus(1); break;
        // With a help key in the bar, Up from the top of the first column leads to that key, and
        // Up again to the bottom of the column.
        case Key::up: focus_on(on_help_key ? column_end(false) : focused.Up, column_end(false)); break;
        case Key::down: focus_on(on_help_key ? column_end(true) : focused.Dn, column_end(true)); break;
        default:
            for (std::size_t index = 0; index < entries_.size(); ++index) {
                if (entries_[index].role.hot_key == key) return press(index);
            }
    }
    return std::nullopt;
}

std::optional<int> MyMenu::on_click(const Event& event) {
    bool hit = false;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const MenuStruct& entry = entries_[index];
        if (!entry.ptr->IsIn(event.click.position)) continue;
        hit = true;
        // A widget without focus still counts as hit, so a click on it does not dismiss the menu,
        // and the search goes on to any widget that overlaps it.
        if (!entry.ptr->takes_focus()) continue;

        if (event.right_click()) {
            desk.Help(entry.role.HelpIndex);
            return std::nullopt;
        }
        if (entry.role.ret != 0) return press(index);
        active = index;
    }
    if (event.right_click()) desk.Help(general_topic);
    if (hit || event.right_click()) return std::nullopt;
    desk.events.UnInput();
    return dismissed;
}

bool MyMenu::takes_keyboard_focus(std::size_t index) const {
    const MyObject* widget = entries_[index].ptr.get();
    return widget->takes_focus() && (widget != HelpKey || help_key_takes_focus_);
}

void MyMenu::step_focus(int direction) {
    const std::size_t start = active;
    do {
        // The size is added first so that a step back from 0 does not go below it: with 5 entries,
        // (0 + 5 - 1) % 5 is 4.
        active = (active + entries_.size() + direction) % entries_.size();
    } while (!takes_keyboard_focus(active) && active != start);
}

MyObject* MyMenu::column_end(bool top) const {
    if (first_column_.empty()) return nullptr;
    return top ? first_column_.front() : first_column_.back();
}

void MyMenu::focus_on(const MyObject* widget, const MyObject* past_the_help_key) {
    if (widget == nullptr) widget = help_key_takes_focus_ ? HelpKey : past_the_help_key;
    // An unknown or null widget gets the index `entries_.size()`, and the focus then stays where
    // it is, as it does in a menu without a help key.
    if (const std::size_t index = index_of(widget); index < entries_.size() && takes_keyboard_focus(index)) {
        active = index;
    }
}

std::size_t MyMenu::index_of(const MyObject* widget) const {
    const auto holds_it = [&](const MenuStruct& entry) { return entry.ptr.get() == widget; };
    return std::ranges::find_if(entries_, holds_it) - entries_.begin();
}

}  // namespace enginecalc::plotex
