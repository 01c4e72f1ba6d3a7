#pragma once

#include <chrono>
#include <optional>

#include "platform/screen_block.hpp"

namespace enginecalc {

/// A process's mapping of a screen block.
class SharedScreen {
public:
    /// A new block that child programs inherit for as long as this object lives.
    static SharedScreen create();
    /// A new block that nobody else sees.
    static SharedScreen create_private();
    /// The block of the parent program, if it has one.
    static std::optional<SharedScreen> inherit();

    SharedScreen(SharedScreen&& other) noexcept;
    SharedScreen& operator=(SharedScreen&&) = delete;
    ~SharedScreen();

    ScreenBlock& block() const { return *block_; }

    // For the process that shows the screen.

    /// Announces this process as the one that shows the screen, until it ends.
    void show_to(Audience audience);
    void deliver(Key key);
    void deliver(MouseState mouse);
    /// Ends the programs on the screen.
    void close();
    /// Whether the program in front has dealt with every delivery; waits up to `patience` for it.
    bool wait_until_idle(std::chrono::milliseconds patience) const;

    // For the programs on it.

    /// False once the window is closed or its process has died.
    bool is_shown() const;
    /// Sleeps until there have been more than `deliveries`, a signal comes, or the time is up.
    void sleep_after(std::uint32_t deliveries, std::chrono::milliseconds time) const;
    /// Tells the display that these deliveries are dealt with.
    void report_idle(std::uint32_t deliveries);

private:
    SharedScreen(ScreenBlock* block, int descriptor, bool published)
        : block_(block), descriptor_(descriptor), published_(published) {}

    void wake_programs();

    ScreenBlock* block_;
    int descriptor_;
    bool published_;
    bool shown_here_ = false;
};

}  // namespace enginecalc
