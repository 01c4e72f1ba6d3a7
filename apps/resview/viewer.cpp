/*
 * Draws the main screen, runs the menu on it and carries out its leaves, which start another
 * program or show a table. Both kinds save the whole screen first and restore it afterwards. While
 * a panel waits for input, one palette colour moves on with every beat.
 */
#include "apps/resview/viewer.hpp"

#include "apps/resview/table_view.hpp"
#include "platform/format.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::resview {

using namespace std::chrono_literals;

// The palette is read here, before `advance_palette` can change it, so that the destructor has the
// right one to put back.
Viewer::Viewer(MenuDesk& on_desk)
    : MenuTree(on_desk),
      screen_(desk.screen),
      found_palette_(screen_.raster.palette()),
      palette_beat_(screen_.block, 1s) {}

Viewer::~Viewer() {
    screen_.raster.set_palette(found_palette_);
}

void Viewer::run_main_screen() {
    draw_main_frame();
    run();
}

void Viewer::run_leaf(MenuPanel& panel, const MenuRecord& leaf) {
    if (leaf.keyword == Keyword::spawn) spawn_program(panel, leaf);
    if (leaf.keyword == Keyword::vyvd) show_table(panel, leaf);
}

Event Viewer::wait_in_panel() {
    // The wait lasts no longer than the time left to the next beat, so the colour moves on without
    // any input. An event that is already there is taken without waiting.
    for (;; screen_.input.wait(palette_beat_.remaining())) {
        if (palette_beat_.due()) advance_palette();
        if (const auto event = poll_event(screen_, desk.mouse)) return *event;
    }
}

void Viewer::draw_main_frame() {
    screen_.raster.bar(screen_.bounds(), Colour::cyan);
    screen_.raster.rectangle(screen_.bounds(), Colour::white);
    desk.draw_top_bar();

    const int bar_foot = desk.top_bar().button(MenuDesk::help_button).y2;
    screen_.raster.line({0, bar_foot + 2}, {screen_.MaxX(), bar_foot + 2}, Colour::white);
    constexpr std::string_view title = "Просмотр результатов расчета"_cp;
    write_at(screen_, {(screen_.MaxX() - screen_.text.vemo_textwidth(title)) / 2, bar_foot - 2}, title,
             Colour::light_green);
}

/// Yellow runs through all the shades.
void Viewer::advance_palette() {
    constexpr int shade_count = 64;
    cycled_shade_ = (cycled_shade_ + 1) % shade_count;
    Palette palette = screen_.raster.palette();
    palette[static_cast<int>(Colour::yellow)] = cycled_shade_;
    screen_.raster.set_palette(palette);
}

void Viewer::spawn_program(MenuPanel& panel, const MenuRecord& leaf) {
    Arguments arguments;
    // The first name is the program and the rest are its arguments, so the record must have at
    // least one name.
    for (const std::string& name : std::span(leaf.names).subspan(1)) arguments.push_back(to_utf8(name));

    panel.deactivate();
    desk.top_bar().draw_buttons(Relief::flat);
    // Saved with the panel inactive and the buttons flat; both are therefore set right again after
    // the restore.
    const SavedArea picture = save_whole_screen(panel.record());
    run_on_screen(screen_, to_utf8(leaf.names.front()), arguments);
    picture.restore_rect();
    desk.top_bar().draw_buttons(Relief::raised);
    panel.activate();
}

void Viewer::show_table(MenuPanel& panel, const MenuRecord& leaf) {
    panel.press_selected(100ms);
    const SavedArea picture = save_whole_screen(leaf);
    view_table(desk, leaf);
    picture.restore_rect();
}

SavedArea Viewer::save_whole_screen(const MenuRecord& record) {
    return save_screen_file(screen_, screen_.bounds(), record.file.at_level(desk.level() + 1));
}

}  // namespace enginecalc::resview
