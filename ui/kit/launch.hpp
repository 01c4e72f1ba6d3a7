// How an interactive program comes onto the screen, and how it lends the screen to another.
#pragma once

#include <functional>
#include <optional>

#include "platform/child.hpp"
#include "ui/kit/level.hpp"

namespace enginecalc {

enum class GraphicsStart { plain = 1, keep_screen = 2 };

/// From a program's first argument; nothing unless that is the number 1 or 2.
std::optional<GraphicsStart> parse_graphics_start(std::string_view argument);

Screen start_graphics(GraphicsStart start, GlyphSet glyphs);

/// Starts graphics and runs `work`. Over a caller's screen every failure waits for a key, since the caller puts its own
/// picture back over the message as soon as this program ends.
void run_with_graphics(GraphicsStart start, GlyphSet glyphs, const std::function<void(Screen&)>& work);

/// Runs a program on this screen and returns its exit code. The mouse pointer is then as it was; the pixels are the
/// caller's to save.
int run_on_screen(Screen& screen, std::string_view program, const Arguments& arguments);

/// Names in UTF-8.
struct HelpFiles {
    std::string file_cfg;   ///< the index of the topics
    std::string file_help;  ///< their text
    std::string file_out;   ///< takes the screen when expanded memory has no room
};

/// Shows a topic in the help viewer and puts the screen back.
void call_help(Screen& screen, int topic, const HelpFiles& files);

/// The same, with a level's help button pressed meanwhile.
void call_help(Screen& screen, int topic, const HelpFiles& files, Level& level, int help_button);

}  // namespace enginecalc
