// What everything on the screen of a menu-driven program shares: the top bar and the stack of open levels.
#pragma once

#include "platform/code_page.hpp"
#include "ui/kit/events.hpp"
#include "ui/kit/menu_file.hpp"
#include "ui/kit/saved_area.hpp"

namespace enginecalc {

/// Where the programs differ.
struct MenuStyle {
    std::string_view exit_caption = "Alt/x - Выход"_cp;
    int exit_topic = 0;                           ///< help for the top bar's exit button
    int panel_topic = 22;                         ///< help for a panel as a whole
    std::chrono::milliseconds escape_press{100};  ///< how long a panel's Esc button stays down
    std::string_view escape_caption_again;        ///< replaces that button's caption when the panel is redrawn
    SavedArea (*save_panel)(Screen&, Rect, std::string) = save_rect;
};

/// Thrown by `MenuDesk::leave_program`, so that every open level tidies up. `MenuTree::run` catches it.
struct LeaveProgram {};

class MenuDesk {
public:
    static constexpr int help_button = 0;
    static constexpr int exit_button = 1;
    static constexpr int root_level = 1;

    /// Sets the common text and frame style, and takes the mouse if the project wants it.
    MenuDesk(Screen& on_screen, MenuFile description, const MenuStyle& manner);

    void draw_top_bar();
    Level& top_bar() { return top_bar_; }

    /// Of the innermost open level: 0 is the top bar.
    int level() const { return static_cast<int>(levels_.size()) - 1; }
    const Level& innermost() const { return *levels_.back(); }
    /// The innermost level that holds the point.
    int level_at(Point point) const;
    /// Nothing for a key, or where an open level covers the button.
    std::optional<int> top_button_of(const Event& event) const;

    void show_help(int topic);
    [[noreturn]] void leave_program();

    /// Asks all levels beyond `target`, but never the root panel, to close.
    void close_down_to(int target);
    /// The loop of a level ends when this holds.
    bool closing_down() const { return close_down_target_.has_value(); }

    // Both return whether the event was theirs.

    /// F1, Alt-X and the clicks on the top bar's buttons; `topic` explains the innermost level.
    bool handle_top_bar(const Event& event, int topic);
    /// F10 and a left click outside the innermost level.
    bool handle_close_down(const Event& event);

    Screen& screen;
    Mouse mouse;
    const MenuFile menu;
    const MenuStyle style;

private:
    friend class OpenLevel;

    Level top_bar_;
    std::vector<const Level*> levels_;
    std::optional<int> close_down_target_;
};

/// A panel, view or dialog that is the desk's next level for as long as it lives.
class OpenLevel : public Level {
public:
    OpenLevel(MenuDesk& desk, Rect outline, Edges edges = Edges::inside);
    OpenLevel(const OpenLevel&) = delete;
    ~OpenLevel();

private:
    MenuDesk& desk_;
};

}  // namespace enginecalc
