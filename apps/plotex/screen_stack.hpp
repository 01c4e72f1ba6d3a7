#pragma once

#include <vector>

#include "apps/plotex/units.hpp"

namespace enginecalc::plotex {

inline constexpr Area whole_screen{0, 639, 0, 479};

/// Keeps what dialogs cover in the files graph\0.tmp, graph\1.tmp and so on.
class ScreenStack {
public:
    /// Puts its area back and removes its file when it dies.
    class Saved {
    public:
        explicit Saved(ScreenStack& stack) : stack_(stack) {}
        Saved(const Saved&) = delete;
        ~Saved() { stack_.PopScreen(); }

    private:
        ScreenStack& stack_;
    };

    explicit ScreenStack(Screen& screen) : screen_(screen) {}

    /// What the disk refuses stays in memory, so that a full disk can be reported and costs no unsaved diagram.
    [[nodiscard]] Saved PushScreen(Area area);

private:
    void PopScreen();

    Screen& screen_;
    std::vector<std::string> unwritten_;  ///< for each saved area; empty where its file holds it
};

}  // namespace enginecalc::plotex
