// What the program's four windows have in common: the Esc and F1 buttons, and help.
#pragma once

#include "ui/kit/events.hpp"
#include "ui/kit/level.hpp"
#include "ui/kit/saved_area.hpp"

namespace enginecalc::kodex {

/// The marks of help/kodex.txt, in order.
enum class Topic {
    key_field = 1,
    esc_button,
    key_screen,
    project_files,
    question,
    service_info,
    service_line,
    key_list,
    enter_button,
    choose_button,
    yes_button,
    no_button,
    page_up_button,
    up_button,
    down_button,
    page_down_button,
    listed_key,
};

struct WindowHelp {
    Topic f1;
    Topic ctrl_f1 = f1;
    Topic left_click = f1;  ///< on the F1 button
    /// For a right click on the F1 button and on each of the window's own; the last serves all further buttons.
    std::vector<Topic> right_click;
};

/// What is left of an event for the window's owner to do; often nothing.
struct Command {
    std::optional<Key> key;     ///< Esc for every way of leaving
    std::optional<int> button;  ///< one of the window's own, clicked with the left button
};

class Window : public Level {
public:
    static constexpr int esc_button = 0;
    static constexpr int help_button = 1;
    static constexpr int first_own_button = 2;

    /// Draws the two common buttons on a panel that is there already.
    Window(Screen& screen, Rect outline, WindowHelp help);

    /// Gives help if the event asks for it, and shows Esc pressed if it means leaving.
    Command interpret(const Event& event);

private:
    Command command_of(const Event& event) const;
    std::optional<Topic> topic_of(const Event& event) const;

    Screen& screen_;
    WindowHelp help_;
};

/// Saves the area and draws an empty panel on it.
[[nodiscard]] SavedArea open_panel(Screen& screen, Rect outline);

/// A sunk frame around `interior`, which is filled with the text background.
void draw_field(Screen& screen, Rect interior);

}  // namespace enginecalc::kodex
