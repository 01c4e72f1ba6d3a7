/*
 * Lets tests use the program's window as a person would, on an Xvfb server. The constructor starts
 * the server, waits for its display number and puts that into the environment, so programs have to
 * be started afterwards to open their windows there. Keys and clicks go through xdotool, run as a
 * child process. What the window shows is read from the server's frame buffer file and turned back
 * into a 640 × 480 picture of palette colours, in which texts can be located. Waiting is done by
 * polling that picture.
 */
#include "tests/host/display/virtual_desktop.hpp"

#include <csignal>
#include <cstdlib>

#include "platform/bytes.hpp"
#include "platform/format.hpp"
#include "platform/shared_screen.hpp"
#include "platform/text.hpp"
#include "tests/support/eventually.hpp"

namespace enginecalc::test {
namespace {

constexpr int scale = 2;
constexpr VideoMode desktop{1280, 1024};
// The doubled screen is 960 lines high, which leaves (1024 - 960) / 2 = 32 above it. Its width of
// 1280 fills the desktop, so x needs no such offset.
constexpr int window_top = (desktop.height - scale * vga_mode.height) / 2;

/// Finds a program on the search path.
constexpr const char* launcher = "/usr/bin/env";

// Beside the workspace, where the programs do not see them.
constexpr const char* server_log = "../server-output";
// Kept apart from the server's log, which must stay readable for the display number while tools
// overwrite this one.
constexpr const char* tool_log = "../tool-output";
// Xvfb gives the file this name in the directory set by -fbdir.
constexpr const char* frame_buffer = "../Xvfb_screen0";

/// Returns what the tool prints.
std::string run_tool(const Arguments& command) {
    // Overwriting leaves just this command's output to be read; wait() must come before the
    // reading, or it could be cut short.
    const auto log = File::open(tool_log, File::Mode::overwrite);
    const int exit_code = Child(launcher, command, {.output = &log.value()}).wait();
    std::string output = read_file(tool_log).value();
    if (exit_code != 0) throw std::runtime_error(::testing::PrintToString(command) + " failed: " + output);
    return output;
}

std::string xdotool(std::string_view commands) {
    Arguments command{"timeout", "60", "xdotool"};  // it would wait for ever for a window that never opens
    // Words are split at blanks, so no single argument can contain one.
    for (std::string_view word : split_words(commands)) command.emplace_back(word);
    return run_tool(command);
}

/// The server picks a free number and prints it when it is ready.
std::optional<int> display_number() {
    const std::string log = read_file(server_log).value();
    for (std::string_view line : split_lines(log)) {
        // The closing line feed shows that the number is complete: of 12, a reader could otherwise
        // catch the 1 alone.
        if (const auto number = parse_integer(line); number && log.ends_with('\n')) return number;
    }
    return std::nullopt;
}

Colour colour_of(std::uint32_t rgb) {
    const auto entry = std::ranges::find(default_palette, rgb, shade_rgb);
    // Yellow marks a colour that the palette does not hold.
    return entry != default_palette.end() ? colour_number(entry - default_palette.begin()) : Colour::yellow;
}

}  // namespace

VirtualDesktop::VirtualDesktop(const std::string& layout) {
    const auto log = File::open(server_log, File::Mode::overwrite);
    // With -displayfd 1 the number goes to standard output, hence into the log. Without -noreset
    // the server would start afresh when its last client leaves, and the keyboard layout would be
    // lost between two tools.
    server_.emplace(launcher,
                    Arguments{"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", "..", "-screen", "0",
                              format("%dx%dx24", desktop.width, desktop.height)},
                    Redirection{.output = &log.value()});
    // An early exit of the server also ends the waiting, so the number is asked for again to tell
    // the two outcomes apart.
    if (!eventually([&] { return display_number() || server_->exit_code(); }) || !display_number()) {
        throw std::runtime_error("Xvfb did not start: " + read_file(server_log).value());
    }
    setenv("DISPLAY", format(":%d", *display_number()).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The first key makes xdotool's keyboard the one that gets the layout.
    xdotool("mousemove 0 0 key shift");
    run_tool({"setxkbmap", layout});
}

VirtualDesktop::~VirtualDesktop() {
    // Programs started later must not look for this display.
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(name);
}

void VirtualDesktop::focus_window() {
    // The first --sync waits until the window is there, the second until it has the focus; the
    // time limit in xdotool() bounds both.
    xdotool("search --sync --onlyvisible --name Enginecalc windowfocus --sync");
}

// Without a window manager there is no button; SDL takes this signal for the same request.
void VirtualDesktop::close_window() {
    // Does not wait for the window, which must be open already; value() throws if the answer is
    // not one number.
    kill(parse_integer(trimmed(xdotool("search --name Enginecalc getwindowpid"))).value(), SIGTERM);
}

void VirtualDesktop::press(std::string_view keys) {
    xdotool("key " + std::string(keys));
}

void VirtualDesktop::click_on(std::string_view text, int button) {
    std::optional<Rect> place;
    ASSERT_TRUE(eventually([&] { return (place = picture().locate(text)).has_value(); })) << text;
    // Aims at the middle of the text: x from 10 to 30 gives 2 · 40 / 2 = 40. The corner 0 0 lies
    // in the strip above the window's picture.
    xdotool(format("mousemove %d %d click %d mousemove 0 0", scale * (place->x1 + place->x2) / 2,
                   window_top + scale * (place->y1 + place->y2) / 2, button));
}

Picture VirtualDesktop::picture() const {
    // The file ends with the pixels, 32 bits each.
    const std::string file = read_file(frame_buffer).value();
    // Counting from the end avoids relying on the length of the header before the pixels.
    const std::string_view pixels = std::string_view(file).substr(file.size() - 4 * desktop.width * desktop.height);
    const auto rgb_at = [&](int x, int y) {
        // The mask removes the top byte, which is no part of the 24-bit colour.
        return ByteReader(pixels.substr(4 * ((window_top + y) * desktop.width + x))).take<std::uint32_t>() & 0xFFFFFF;
    };

    const SharedScreen copy = SharedScreen::create_private();
    for (int y = 0; y < vga_mode.height; ++y) {
        for (int x = 0; x < vga_mode.width; ++x) {
            const std::uint32_t rgb = rgb_at(scale * x, scale * y);
            // Compares opposite corners of the 2 × 2 square: for x = 3 these are columns 6 and 7.
            // A smoothed or shifted picture differs there.
            const bool crisp = rgb == rgb_at(scale * (x + 1) - 1, scale * (y + 1) - 1);
            copy.block().row(y)[x] = crisp ? colour_of(rgb) : Colour::yellow;
        }
    }
    return Picture(copy.block());
}

::testing::AssertionResult VirtualDesktop::comes_to_show(std::string_view text) const {
    if (eventually([&] { return picture().locate(text).has_value(); })) return ::testing::AssertionSuccess();
    // Saves a picture taken after the waiting has ended, to show what stood there instead.
    picture().save("window-failure");
    return ::testing::AssertionFailure() << "the window does not show " << text;
}

}  // namespace enginecalc::test
