#pragma once

#include "platform/ticker.hpp"
#include "ui/kit/menu_tree.hpp"

namespace enginecalc::resview {

inline constexpr MenuStyle viewer_style{
    .exit_topic = 33,
    .escape_caption_again = "ESC - Выход"_cp,
    .save_panel = save_screen_file,
};

/// The main screen, and what the leaves of its menu do.
class Viewer : MenuTree {
public:
    explicit Viewer(MenuDesk& on_desk);
    /// Leaves the palette as it was found.
    ~Viewer() override;

    void run_main_screen();

private:
    void run_leaf(MenuPanel& panel, const MenuRecord& leaf) override;
    Event wait_in_panel() override;

    void draw_main_frame();
    void advance_palette();
    void spawn_program(MenuPanel& panel, const MenuRecord& leaf);
    void show_table(MenuPanel& panel, const MenuRecord& leaf);
    SavedArea save_whole_screen(const MenuRecord& record);

    Screen& screen_;
    Palette found_palette_;
    Ticker palette_beat_;
    std::uint8_t cycled_shade_ = 14;
};

}  // namespace enginecalc::resview
