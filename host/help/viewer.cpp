/*
 * Shows a help topic in a dialog window and scrolls it until Esc. Each round draws the page from
 * `top_`, waits for an event, reduces it to a key and lets the key choose the next `top_`. Mouse
 * clicks become keys first, so buttons and keyboard share one path. The number of rows is fixed at
 * the start, and the window's size and the presence of scroll buttons follow from it.
 */
#include "host/help/viewer.hpp"

#include "platform/format.hpp"
#include "ui/kit/events.hpp"
#include "ui/kit/layout.hpp"
#include "ui/kit/level.hpp"

namespace enginecalc::help {
namespace {

constexpr int most_rows = 18;

// In pixels.
constexpr int margin = 12;  // from the window's edge to its contents
constexpr int padding = 8;  // from the page's edge to its text
constexpr int gap = 6;      // between the page and a row of buttons, their bevels included

struct Button {
    std::string_view caption;
    Key key;
};

/// Esc, then the scroll buttons from right to left.
constexpr Button buttons[] = {
    {"Esc - Выход"_cp, Key::escape}, {" PgDn "_cp, Key::page_down}, {" Down "_cp, Key::down},
    {"  Up  "_cp, Key::up},          {" PgUp "_cp, Key::page_up},
};
// An index in `buttons` is also the item's number in the level, which lets a clicked button be
// turned back into its key.
constexpr int esc_button = 0;

class Viewer {
public:
    // `window()` already reads the screen, the line count and the rows, so these members have to
    // be declared above `level_`. A topic of 30 lines gets 18 rows, and an empty one still gets 1.
    Viewer(Screen& screen, const Topic& topic)
        : screen_(screen),
          topic_(topic),
          line_count_(static_cast<int>(topic.lines.size())),
          rows_(std::clamp(line_count_, 1, most_rows)),
          level_(screen, window()) {}

    void run(Mouse& mouse) {
        draw_window();
        for (;;) {
            draw_page();
            const std::optional<Key> key = key_of(next_event(screen_, mouse));
            if (key == Key::escape) break;
            // An event without a key leaves the position alone, and the page is drawn again.
            if (key) top_ = top_after(*key);
        }
        // Reached by the Esc key and by a click outside the window as well as by the button
        // itself.
        level_.press_button(esc_button);
    }

private:
    bool scrolls() const { return line_count_ > rows_; }
    int button_row_height() const { return screen_.text.vemo_textheight() + gap; }

    Rect page() const {
        const int width = text_columns * screen_.text.cell_width() + 2 * padding;
        const int height = rows_ * screen_.text.vemo_textheight() + 2 * padding;
        const Point corner{(screen_.MaxX() - width) / 2, (screen_.MaxY() - height) / 2};
        return {corner.x, corner.y, corner.x + width, corner.y + height};
    }

    Rect window() const {
        // The page stays centred and the window grows around it: upwards for the title and Esc,
        // downwards only if there are scroll buttons.
        Rect outline = page().inset(-margin, -margin);
        outline.y1 -= button_row_height();
        if (scrolls()) outline.y2 += button_row_height();
        return outline;
    }

    void draw_window() {
        draw_dialog_window(screen_, window());
        write_in(screen_, window().inset(margin + padding, margin + 2), {1, 1}, topic_.title.substr(0, title_columns),
                 Colour::blue);
        level_.draw_button(esc_button, {Corner::top_right, margin, margin}, buttons[esc_button].caption);
        for (int item = esc_button + 1, dx = margin; scrolls() && item < std::ssize(buttons); ++item) {
            level_.draw_button(item, {Corner::bottom_right, dx, margin}, buttons[item].caption);
            // Moves on to the left by the width of the button just drawn and 2 pixels between
            // neighbours.
            dx += level_.button(item).width() + 2;
        }
    }

    void draw_page() {
        screen_.frames.setram({.face = Colour::light_cyan, .fill = true});
        screen_.frames.draw_ramka(page(), Relief::sunk);
        // An empty topic has one row but no line to read, hence the smaller of the two.
        for (int row = 0; row < std::min(rows_, line_count_); ++row) {
            const std::string_view line = topic_.lines[top_ + row];
            write_in(screen_, page().inset(padding, padding), {1, row + 1}, line.substr(0, text_columns));
        }
        if (scrolls()) draw_scroll_state();
    }

    void draw_scroll_state() {
        const int last_button = std::ssize(buttons) - 1;
        for (int item = esc_button + 1; item <= last_button; ++item) {
            // A button that would not move the page lies flat: at the top these are Up and PgUp.
            level_.draw_button(item, top_after(buttons[item].key) == top_ ? Relief::flat : Relief::raised);
        }
        const Rect leftmost = level_.button(last_button);
        // The last button stands leftmost, so the status takes the space from the page's text edge
        // up to it.
        const Rect status{page().x1 + padding, leftmost.y1 + 2, leftmost.x1 - 1, leftmost.y2};
        screen_.raster.bar(status, Colour::light_grey);
        // With `top_` 17, 18 rows and 40 lines this reads 18-35 of 40.
        write_in(screen_, status, {1, 1}, format("Строки %d-%d из %d", top_ + 1, top_ + rows_, line_count_));
    }

    /// A left click on a button is that button's key, and outside the window it is Esc.
    std::optional<Key> key_of(const Event& event) const {
        if (!event.left_click()) return event.key;
        if (!level_.contains(event.click.position)) return Key::escape;
        const auto item = level_.button_at(event.click.position);
        // A click inside the window that misses the buttons does nothing.
        return item ? std::optional(buttons[*item].key) : std::nullopt;
    }

    /// Two pages have one line in common.
    int top_after(Key key) const {
        // With 40 lines and 18 rows the last position is 22, so PgDn from 10 stops there and not
        // at 27. The inner `max` keeps the upper bound from falling to -1 for an empty topic,
        // which `clamp` does not allow.
        const auto moved = [this](int lines) { return std::clamp(top_ + lines, 0, std::max(0, line_count_ - rows_)); };
        switch (key) {
            case Key::up: return moved(-1);
            case Key::down: return moved(1);
            case Key::page_up: return moved(1 - rows_);
            case Key::page_down: return moved(rows_ - 1);
            // A step of the whole length passes either end from anywhere, and the clamp stops it
            // there.
            case Key::home: return moved(-line_count_);
            case Key::end: return moved(line_count_);
            default: return top_;
        }
    }

    Screen& screen_;
    const Topic& topic_;
    int line_count_;
    int rows_;
    Level level_;
    int top_ = 0;  ///< the first line shown, counted from 0
};

}  // namespace

void show_topic(Screen& screen, Mouse& mouse, const Topic& topic) {
    use_common_style(screen);
    // The viewer keeps only a reference to the topic, which therefore has to last until `run`
    // returns.
    Viewer(screen, topic).run(mouse);
}

}  // namespace enginecalc::help
