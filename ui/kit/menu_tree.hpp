#pragma once

#include "ui/kit/menu_panel.hpp"

namespace enginecalc {

/// Leads the user through the panels of a menu description. A program derives from it to say what the leaves do.
class MenuTree {
public:
    explicit MenuTree(MenuDesk& on_desk) : desk(on_desk) {}
    virtual ~MenuTree() = default;

    /// Returns when the user has left the root panel or the program. The top bar must have been drawn.
    void run();

protected:
    /// Runs a record that is no panel, for the selected item of `panel`. A leaf that takes over the keys goes between
    /// the panel's `deactivate` and `activate`, as an `OpenLevel` whose loop ends when the desk is `closing_down`.
    virtual void run_leaf(MenuPanel& panel, const MenuRecord& leaf) = 0;
    /// Follows every chosen item.
    virtual void after_item() {}
    /// How a panel waits.
    virtual Event wait_in_panel() { return next_event(desk.screen, desk.mouse); }

    MenuDesk& desk;

private:
    enum class Panel { stays, closes };

    void menu_loop(const MenuRecord& record);
    Panel on_key(MenuPanel& panel, Key key);
    Panel on_click(MenuPanel& panel, const Event& event);
    void activate_item(MenuPanel& panel);
};

}  // namespace enginecalc
