#pragma once

#include <memory>

#include "apps/plotex/widgets/object.hpp"

namespace enginecalc::plotex {

/// What a menu does with a widget.
struct Role {
    int HelpIndex = 0;
    int ret = 0;  ///< what the menu returns when the widget is pressed; 0 if it can only take the focus
    std::optional<Key> hot_key;
};

/// Moves the focus over a list of widgets, which it owns, until one is pressed.
class MyMenu {
public:
    /// What `Input` returns for Esc or a click beside every widget.
    static constexpr int dismissed = 0;
    /// What it returns for the help key.
    static constexpr int help_wanted = 1;

    explicit MyMenu(Desk& on_desk) : desk(on_desk) {}

    /// Left, Right and Tab follow the order in which widgets are added.
    template <class Widget, class... Args>
    Widget& add(Role role, Args&&... args) {
        auto widget = std::make_unique<Widget>(desk, std::forward<Args>(args)...);
        Widget& added = *widget;
        entries_.push_back({std::move(widget), role});
        return added;
    }

    MyKey& add_key(Place place, std::string_view caption, Role role) { return add<MyKey>(role, place, caption); }
    MyText& add_text(Place place, std::string_view text) { return add<MyText>({}, place, text); }
    /// "F1-Помощь", at its place at the top of the screen. Outside the bar, where it stands apart from the widgets
    /// around it, it answers F1 and clicks but takes no focus from the keyboard, which would seem to mark nothing.
    MyKey& add_help_key(bool in_bar = true);

    /// Up and Down move along the column; a link that a widget has already stays. Where a widget has none, they lead
    /// to the help key, which itself leads to the ends of the first column; where it takes no focus, they lead there
    /// directly.
    void link_column(const std::vector<MyObject*>& column);

    /// A click beside every widget is left for the next reader.
    int Input();

protected:
    /// Of all the widgets so far.
    Area bounds() const;
    bool has_help_key() const { return HelpKey != nullptr; }

    Desk& desk;

private:
    struct MenuStruct {
        std::unique_ptr<MyObject> ptr;
        Role role;
        MyObject* Up = nullptr;
        MyObject* Dn = nullptr;
    };

    void ReActive();
    int press(std::size_t index);
    std::optional<int> on_key(Key key);
    std::optional<int> on_click(const Event& event);
    bool takes_keyboard_focus(std::size_t index) const;
    void step_focus(int direction);
    /// The first column's top or bottom widget; null without a column.
    MyObject* column_end(bool top) const;
    /// Where `widget` is null: the help key, or where that takes no focus, the widget that it would lead to.
    void focus_on(const MyObject* widget, const MyObject* past_the_help_key);
    std::size_t index_of(const MyObject* widget) const;

    std::vector<MenuStruct> entries_;
    std::vector<MyObject*> first_column_;
    MyObject* HelpKey = nullptr;
    bool help_key_takes_focus_ = true;
    std::size_t active = 0;  ///< the entry with the focus; it is kept from one `Input` to the next
};

}  // namespace enginecalc::plotex
