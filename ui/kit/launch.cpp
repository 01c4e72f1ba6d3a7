#include "ui/kit/launch.hpp"

#include "platform/failure.hpp"
#include "platform/text.hpp"
#include "ui/kit/saved_area.hpp"

namespace enginecalc {

std::optional<GraphicsStart> parse_graphics_start(std::string_view argument) {
    const auto start = static_cast<GraphicsStart>(leading_integer(argument));
    if (start != GraphicsStart::plain && start != GraphicsStart::keep_screen) return std::nullopt;
    return start;
}

Screen start_graphics(GraphicsStart start, GlyphSet glyphs) {
    return start == GraphicsStart::plain ? init_graph(glyphs) : Init_OBJ_CRACK(glyphs);
}

void run_with_graphics(GraphicsStart start, GlyphSet glyphs, const std::function<void(Screen&)>& work) {
    Screen screen = start_graphics(start, glyphs);
    try {
        work(screen);
    } catch (const Failure& failure) {
        if (start == GraphicsStart::plain) throw;
        throw Failure(failure.what(), failure.exit_code(), Then::wait_for_key);
    }
}

int run_on_screen(Screen& screen, std::string_view program, const Arguments& arguments) {
    const Pointer mouse_cur = screen.input.pointer();
    screen.input.set_pointer({.visible = false, .range = mouse_cur.range});
    const int exit_code = run_child(program, arguments);
    screen.input.set_pointer(mouse_cur);
    return exit_code;
}

void call_help(Screen& screen, int topic, const HelpFiles& files) {
    const SavedArea picture = save_rect(screen, screen.bounds(), files.file_out);
    run_on_screen(screen, "help\\help.exe", {std::to_string(topic), files.file_cfg, files.file_help, files.file_out});
    picture.restore_rect();
}

void call_help(Screen& screen, int topic, const HelpFiles& files, Level& level, int help_button) {
    level.draw_button(help_button, Relief::sunk);
    call_help(screen, topic, files);
    level.draw_button(help_button, Relief::raised);
}

}  // namespace enginecalc
