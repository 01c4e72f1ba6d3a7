#include "apps/plotex/desk.hpp"

#include "ui/kit/launch.hpp"

namespace enginecalc::plotex {

void Desk::Help(int topic) {
    const auto saved = stack.PushScreen(whole_screen);
    run_on_screen(screen, "help\\help.exe", {std::to_string(topic), "help\\plotexhlp.cmd", "help\\plotexhlp.txt"});
}

}  // namespace enginecalc::plotex
