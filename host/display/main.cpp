// display: shows the inherited screen block in a window and feeds it keys and mouse.
#include <utility>

#include "host/display/keyboard.hpp"
#include "host/display/speaker.hpp"
#include "host/display/window.hpp"
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"

namespace enginecalc::display {
namespace {

constexpr std::string_view usage = R"(display: окно, в котором идут программы системы.

Его запускают сами программы, которым нужен экран; вручную его не запускают.
Показывает их общий экран и передает им клавиши и мышь. Ничего не записывает.

Код завершения: 0 - окно закрыто, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";

// The pause between rounds, so input and picture are handled at most 50 times a second.
constexpr Uint32 frame_milliseconds = 20;

int button_bit(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return left_button;
        case SDL_BUTTON_RIGHT: return right_button;
        case SDL_BUTTON_MIDDLE: return middle_button;
        // No bit, so that an unknown button leaves the mask as it was, whether pressed or
        // released.
        default: return 0;
    }
}

class Display {
public:
    // Members are initialized in the order of their declaration: `block_` has to stay above
    // `window_`, which is built from it.
    explicit Display(SharedScreen& screen) : screen_(screen), block_(screen.block()), window_(block_) {}

    /// Until the window is closed or the parent program ends, which SDL reports alike.
    void run() {
        screen_.show_to(Audience::person);
        // Starts from the present count, so that beeps from before the window opened stay silent.
        for (std::uint32_t beeps = block_.beeps;; SDL_Delay(frame_milliseconds)) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                if (event.type == SDL_QUIT) return screen_.close();
                handle(event);
            }
            // The flag is cleared before the drawing. A change made meanwhile sets it again and is
            // shown in the next round.
            if (block_.picture_changed.exchange(false)) window_.refresh();
            // Only a change of the counter matters: three beeps within one round sound once.
            if (std::exchange(beeps, block_.beeps) != block_.beeps) speaker_.beep();
        }
    }

private:
    void handle(const SDL_Event& event) {
        // Runs for every event; those without a key give an empty list. Key and text events then
        // fall to the default below.
        for (Key key : keyboard_.keys_of(event)) screen_.deliver(key);
        const SDL_MouseButtonEvent& click = event.button;
        switch (event.type) {
            // A motion keeps the buttons of the last press or release.
            case SDL_MOUSEMOTION: return move_mouse({event.motion.x, event.motion.y}, buttons_);
            case SDL_MOUSEBUTTONDOWN: return move_mouse({click.x, click.y}, buttons_ | button_bit(click.button));
            case SDL_MOUSEBUTTONUP: return move_mouse({click.x, click.y}, buttons_ & ~button_bit(click.button));
            case SDL_WINDOWEVENT:
                window_.set_mouse_inside(SDL_GetMouseFocus() != nullptr);
                // The pointer may have to appear or vanish, and the window's surface may need
                // filling again, even if the block is unchanged.
                block_.picture_changed = true;
                return;
            default: return;
        }
    }

    void move_mouse(Point in_window, int buttons) {
        buttons_ = buttons;
        screen_.deliver(MouseState{window_.pixel_at(in_window), buttons});
        block_.picture_changed = true;
    }

    SharedScreen& screen_;
    ScreenBlock& block_;
    Window window_;
    Keyboard keyboard_;
    Speaker speaker_;
    int buttons_ = 0;
};

int display(const Arguments&) {
    auto screen = SharedScreen::inherit();
    if (!screen) throw Failure("Программу display запускают другие программы системы");
    std::atexit(SDL_Quit);
    // The temporary ends with this statement, so the window is destroyed before `SDL_Quit` runs at
    // exit.
    Display(*screen).run();
    return 0;
}

}  // namespace
}  // namespace enginecalc::display

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::display::usage, enginecalc::display::display);
}
