// The machine that all programs on one screen see, as it lies in shared memory.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/colour.hpp"
#include "platform/geometry.hpp"
#include "platform/keys.hpp"

namespace enginecalc {

struct VideoMode {
    int width;
    int height;

    constexpr Rect bounds() const { return {0, 0, width - 1, height - 1}; }

    friend bool operator==(VideoMode, VideoMode) = default;
};

inline constexpr VideoMode ega_mode{640, 350};
inline constexpr VideoMode vga_mode{640, 480};
inline constexpr VideoMode vesa_800_mode{800, 600};
inline constexpr VideoMode vesa_1024_mode{1024, 768};
inline constexpr VideoMode largest_mode = vesa_1024_mode;

/// Bits of `MouseState::buttons`.
enum MouseButton : int { left_button = 1, right_button = 2, middle_button = 4 };

struct MouseState {
    Point position;
    int buttons = 0;
};

/// What programs have told the mouse pointer. The display draws it over the pixels, never into them.
struct Pointer {
    bool visible = false;
    Rect range = largest_mode.bounds();
    bool drawn_by_program = false;  ///< the display then shows no pointer at all
};

/// A queue from the display to the program in front. It drops what comes while it is full.
template <class Event>
struct EventQueue {
    std::atomic<std::uint32_t> pushed = 0;
    std::atomic<std::uint32_t> taken = 0;
    std::array<Event, 64> events{};

    bool empty() const { return pushed == taken; }

    void push(Event event) {
        if (pushed - taken >= events.size()) return;
        events[pushed % events.size()] = event;
        ++pushed;
    }

    std::optional<Event> take() {
        if (empty()) return std::nullopt;
        const Event event = events[taken % events.size()];
        ++taken;
        return event;
    }
};

/// Who looks at the screen.
enum class Audience : std::uint32_t {
    nobody,  ///< the picture is drawn off-screen
    person,  ///< through `display`
    script,  ///< a test that gives the keys and clicks itself; delays are skipped
    gone,    ///< the window has been closed
};

/// Placed in zeroed pages; `pixels` and `memory` rely on that, so that pages never drawn on cost nothing.
struct ScreenBlock {
    std::atomic<Audience> audience = Audience::nobody;

    // The adapter.
    VideoMode mode = vga_mode;
    Palette palette = default_palette;
    std::atomic<bool> picture_changed = true;
    std::atomic<std::uint32_t> beeps = 0;

    // Keyboard and mouse. Every change of the buttons is queued, so that the shortest click is seen.
    EventQueue<Key> keys;
    EventQueue<MouseState> button_changes;
    std::atomic<Point> mouse_position{};
    std::atomic<int> mouse_buttons = 0;
    bool has_mouse = true;
    Pointer pointer;

    /// Counts the display's deliveries; programs sleep on it.
    std::atomic<std::uint32_t> deliveries = 1;
    /// The count of deliveries at which a program last found nothing left to do.
    std::atomic<std::uint32_t> idle_at = 0;

    /// The size of the fast store for saved screen areas, in pages of 16 KB.
    int expanded_pages = 256;

    /// Rows of `largest_mode.width` pixels, of which the mode shows the top left part.
    std::array<Colour, largest_mode.width * largest_mode.height> pixels;

    /// Addressed as 16 · segment + offset.
    std::array<char, 1 << 20> memory;

    Colour* row(int y) { return &pixels[y * largest_mode.width]; }
    const Colour* row(int y) const { return &pixels[y * largest_mode.width]; }
};

static_assert(std::atomic<Point>::is_always_lock_free, "the block is shared between processes");

}  // namespace enginecalc
