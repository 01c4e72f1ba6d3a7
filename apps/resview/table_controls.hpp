// What keys and clicks mean in the table view, while browsing and while marking a block.
#pragma once

#include <span>

#include "apps/resview/table_window.hpp"

namespace enginecalc::resview {

inline constexpr int viewing_topic = 3;
inline constexpr int marking_topic = 49;

struct ButtonUse {
    Button button;
    Key key;    ///< that a left click stands for
    int topic;  ///< that a right click shows
};

inline constexpr ButtonUse viewing_buttons[] = {
    {Button::escape, Key::escape, 40}, {Button::print, Key::f6, 41},
    {Button::block, Key::f3, 42},      {Button::page_down, Key::page_down, 35},
    {Button::down, Key::down, 43},     {Button::page_up, Key::page_up, 36},
    {Button::up, Key::up, 44},
};

inline constexpr ButtonUse marking_buttons[] = {
    {Button::escape, Key::escape, 45},
    {Button::block, Key::f3, 46},
    {Button::down, Key::down, 48},
    {Button::up, Key::up, 47},
};

struct Controls {
    std::span<const ButtonUse> buttons;  ///< the others do nothing
    int screen_topic;                    ///< F1
    int context_topic;                   ///< Ctrl-F1
    bool closes_on_outside_click;
};

constexpr Controls viewing_controls(int table_topic) {
    return {viewing_buttons, viewing_topic, table_topic, true};
}

inline constexpr Controls marking_controls{marking_buttons, marking_topic, marking_topic, false};

/// Waits for one key or click. Help and the ways out through the desk are dealt with here and give nothing; a click
/// on a button gives that button's key.
std::optional<Key> next_command(MenuDesk& desk, const TableWindow& window, const Controls& controls);

}  // namespace enginecalc::resview
