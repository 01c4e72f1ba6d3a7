#include "host/display/window.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <string_view>

#include "host/display/quiet_libraries.hpp"
#include "platform/failure.hpp"

namespace enginecalc::display {
namespace {

/// X is the outline, o the inside; the hot spot is the top left pixel.
constexpr std::string_view arrow[] = {
    "X",          "XX",          "XoX",     "XooX",     "XoooX",    "XooooX",    "XoooooX",   "XooooooX", "XoooooooX",
    "XooooooooX", "XoooooXXXXX", "XooXooX", "XoX XooX", "XX  XooX", "X    XooX", "     XooX", "      XX",
};

[[noreturn]] void fail() {
    throw Failure(std::string("display: ") + SDL_GetError() + '\n');
}

/// The program that wanted the window tells the user that there is no display.
[[noreturn]] void fail_quietly() {
    throw Failure("");
}

bool has_variable(const char* name) {
    return SDL_getenv(name) != nullptr;
}

/// SDL falls back on drivers that show nothing.
bool is_invisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// The largest whole magnification that leaves the desktop some room.
int first_magnification(VideoMode mode) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::max(1, std::min(desktop.w / mode.width, desktop.h * 19 / 20 / mode.height));
}

/// A lost X connection would end this program with the X library's own words. The program that opened the window
/// sees the failed exit instead and says what happened in the suite's.
void end_quietly_when_x_is_lost() {
    using IoErrorHandler = int (*)(void* x_display);
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    // SDL has loaded the X library; the suite is not linked with it.
    const auto set_handler = reinterpret_cast<SetIoErrorHandler>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
    if (set_handler != nullptr) set_handler([](void*) -> int { _exit(Failure::default_exit_code); });
}

std::uint32_t* row_of(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
}

}  // namespace

Window::Window(const ScreenBlock& block) : block_(block) {
    if (!has_variable("DISPLAY") && !has_variable("WAYLAND_DISPLAY")) fail_quietly();

    // The picture is small and seldom changes: a 3D context would cost more than it saves.
    if (has_variable("DISPLAY")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = [] {
        const QuietLibraries quiet;
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    if (!started || is_invisible(SDL_GetCurrentVideoDriver())) fail_quietly();
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") end_quietly_when_x_is_lost();

    const int scale = first_magnification(block.mode);
    window_.reset(SDL_CreateWindow("Enginecalc", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   scale * block.mode.width, scale * block.mode.height, SDL_WINDOW_RESIZABLE));
    if (!window_) fail();
    follow_mode(block.mode);
    SDL_StartTextInput();
}

void Window::refresh() {
    if (const VideoMode mode = block_.mode; mode != mode_) follow_mode(mode);
    copy_pixels();
    const bool own_pointer = mouse_inside_ && block_.pointer.visible;
    if (own_pointer && !block_.pointer.drawn_by_program) draw_pointer();
    SDL_ShowCursor(own_pointer ? SDL_DISABLE : SDL_ENABLE);

    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) fail();
    SDL_Rect area = picture_area();
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitScaled(picture_.get(), nullptr, surface, &area);
    SDL_UpdateWindowSurface(window_.get());
}

Point Window::pixel_at(Point in_window) const {
    const SDL_Rect area = picture_area();
    return mode_.bounds().nearest(
        {(in_window.x - area.x) * mode_.width / area.w, (in_window.y - area.y) * mode_.height / area.h});
}

void Window::follow_mode(VideoMode mode) {
    const bool is_change = picture_ != nullptr;
    mode_ = mode;
    picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, mode.width, mode.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!picture_) fail();

    // In a smaller window the font's one-pixel strokes would drop out.
    SDL_SetWindowMinimumSize(window_.get(), mode.width, mode.height);
    if (is_change && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) == 0) {
        const int scale = first_magnification(mode);
        SDL_SetWindowSize(window_.get(), scale * mode.width, scale * mode.height);
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::copy_pixels() {
    std::array<std::uint32_t, colour_count> rgb;
    std::ranges::transform(block_.palette, rgb.begin(), shade_rgb);
    for (int y = 0; y < mode_.height; ++y) {
        std::transform(block_.row(y), block_.row(y) + mode_.width, row_of(*picture_, y),
                       [&](Colour colour) { return rgb[static_cast<int>(colour) % colour_count]; });
    }
}

void Window::draw_pointer() {
    const Point tip = block_.pointer.range.nearest(block_.mouse_position);
    for (int y = tip.y; std::string_view row : arrow) {
        for (int x = tip.x; char dot : row) {
            if (dot != ' ' && mode_.bounds().contains({x, y})) row_of(*picture_, y)[x] = dot == 'o' ? 0xFFFFFF : 0;
            ++x;
        }
        ++y;
    }
}

SDL_Rect Window::picture_area() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const double scale = std::min(double(width) / mode_.width, double(height) / mode_.height);
    const int shown_width = std::max(1, static_cast<int>(scale * mode_.width));
    const int shown_height = std::max(1, static_cast<int>(scale * mode_.height));
    return {(width - shown_width) / 2, (height - shown_height) / 2, shown_width, shown_height};
}

}  // namespace enginecalc::display
