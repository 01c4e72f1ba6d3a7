/*
 * Keeps one screen per process in file-level state: the inherited block if there is one, otherwise
 * a new block with a `display` child started for it. Whichever join function succeeds first fixes
 * the screen for later calls. Stop handlers are installed only when `join_screen` does the
 * joining; `join_inherited_screen` leaves the signals alone.
 */
#include "platform/session.hpp"

#include <csignal>

#include "platform/child.hpp"
#include "platform/failure.hpp"
#include "platform/paths.hpp"

namespace enginecalc {
namespace {

std::optional<SharedScreen> screen;
std::optional<Child> display;
volatile std::sig_atomic_t received_signal = 0;

/// These signals interrupt the next wait instead of killing the program, so that it can remove its temporary files.
void catch_stop_signals() {
    struct sigaction action {};
    action.sa_handler = [](int number) {
        received_signal = number;
        pass_on_signal(number);
    };
    // `sa_flags` stays zero, without `SA_RESTART`, so a sleeping futex call returns early and its
    // caller can check `told_to_stop`.
    for (int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

void open_window() {
    using namespace std::chrono_literals;
    // Comes before the child, because `create` puts the descriptor's number into the environment.
    screen.emplace(SharedScreen::create());
    display.emplace(sibling_program("display"), Arguments{});
    while (screen->block().audience == Audience::nobody) {
        if (display->exit_code()) {
            throw Failure("Нет дисплея: окно открыть нельзя. Без окна работает enginecalc, см. enginecalc --help", 1);
        }
        // `show_to` wakes this sleep; the 5 ms limit lets the loop notice a display that exits
        // without ever showing the screen.
        screen->sleep_after(screen->block().deliveries, 5ms);
    }
}

}  // namespace

SharedScreen& join_screen() {
    if (screen) return *screen;

    if (auto inherited = SharedScreen::inherit()) {
        screen.emplace(std::move(*inherited));
    } else {
        open_window();
    }
    catch_stop_signals();
    return *screen;
}

SharedScreen* join_inherited_screen() {
    if (!screen) {
        if (auto inherited = SharedScreen::inherit()) screen.emplace(std::move(*inherited));
    }
    return joined_screen();
}

SharedScreen* joined_screen() {
    return screen ? &*screen : nullptr;
}

bool told_to_stop() {
    return received_signal != 0;
}

int stop_signal() {
    return received_signal;
}

bool window_lost() {
    const std::optional<int> code = display ? display->exit_code() : std::nullopt;
    return code.has_value() && *code != 0;
}

}  // namespace enginecalc
