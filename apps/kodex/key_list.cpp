#include "apps/kodex/key_list.hpp"

#include "apps/kodex/window.hpp"
#include "platform/format.hpp"
#include "platform/ticker.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::kodex {
namespace {

enum Button { page_up_button = Window::first_own_button, up_button, down_button, page_down_button, first_key_button };

constexpr int most_rows = 10;
/// Two pages have one key in common.
constexpr int page = most_rows - 1;

/// By how many keys a scroll button moves the list.
int step_of(int button) {
    constexpr int steps[] = {-page, -1, 1, page};
    return steps[button - page_up_button];
}

class KeyList {
public:
    KeyList(Desk& desk, Rect outline, std::span<const DataKey> keys)
        : desk_(desk),
          window_(desk.screen, outline,
                  {.f1 = Topic::key_list,
                   .right_click = {Topic::key_list, Topic::page_up_button, Topic::up_button, Topic::down_button,
                                   Topic::page_down_button, Topic::listed_key}}),
          keys_(keys),
          rows_(std::min(static_cast<int>(keys.size()), most_rows)) {
        write_in(desk.screen, outline, {2, 3}, " Выберите Ваш ключ к данным "_cp);
        constexpr int margin = dialog_margin;
        window_.draw_button(page_up_button, {Corner::top_right, margin, row_offset(0)}, " PgUP "_cp);
        window_.draw_button(up_button, {Corner::top_right, margin, row_offset(1)}, "  UP  "_cp);
        window_.draw_button(down_button, {Corner::bottom_right, margin, margin + row_pitch()}, " Down "_cp);
        window_.draw_button(page_down_button, {Corner::bottom_right, margin, margin}, " PgDn "_cp);
    }

    std::optional<DataKey> run() {
        for (;; kbd_flush(desk_.screen)) {
            draw_keys();
            draw_scroll_buttons();
            const auto [key, button] = next_command();
            if (key == Key::escape) return std::nullopt;
            if (key == Key::enter) return pick(row_);
            if (button >= first_key_button) return pick(*button - first_key_button);
            if (key) move_by(*key);
            if (button && can_scroll(*button)) {
                window_.press_button(*button);
                scroll(step_of(*button));
            }
        }
    }

private:
    int row_pitch() const { return desk_.screen.text.vemo_textheight() + 4; }
    /// The rows start under the three lines that hold the common buttons and the heading.
    int row_offset(int row) const {
        return dialog_margin + 3 * desk_.screen.text.vemo_textheight() + row * row_pitch();
    }

    void draw_keys() {
        const int dx = 9 * desk_.screen.text.cell_width() + dialog_margin;
        for (int row = 0; row < rows_; ++row) {
            window_.draw_button(first_key_button + row, {Corner::top_left, dx, row_offset(row)},
                                format("  %s  ", keys_[top_ + row].text()),
                                row == row_ ? Relief::raised : Relief::flat);
        }
    }

    void draw_scroll_buttons() {
        for (int button = page_up_button; button <= page_down_button; ++button) {
            window_.draw_button(button, can_scroll(button) ? Relief::raised : Relief::flat);
        }
    }

    /// UP and Down act as soon as they are pressed; every other click counts when it is released.
    Command next_command() {
        const Event event = next_event(desk_.screen, desk_.mouse, ClickOn::press);
        const auto button = event.left_click() ? window_.button_at(event.click.position) : std::nullopt;
        if ((button == up_button || button == down_button) && can_scroll(*button)) {
            scroll_while_held(*button);
            return {};
        }
        if (!event.key) desk_.mouse.wait_for_release();
        return window_.interpret(event);
    }

    void scroll_while_held(int button) {
        window_.draw_button(button, Relief::sunk);
        Ticker repeat(desk_.screen.block, std::chrono::milliseconds(200));
        for (;;) {
            scroll(step_of(button));
            draw_keys();
            do {
                if (desk_.mouse.mouse_state().buttons == 0) return;
                desk_.screen.input.wait(repeat.remaining());
            } while (!repeat.due());
        }
    }

    int top_after(int step) const { return std::clamp(top_ + step, 0, static_cast<int>(keys_.size()) - rows_); }
    bool can_scroll(int button) const { return top_after(step_of(button)) != top_; }
    void scroll(int step) { top_ = top_after(step); }

    void move_by(Key key) {
        if (key == Key::up) move_cursor(-1);
        if (key == Key::down) move_cursor(1);
        if (key == Key::page_up) scroll(-page);
        if (key == Key::page_down) scroll(page);
    }

    /// On the first and the last row the list moves instead.
    void move_cursor(int step) {
        if (row_ + step >= 0 && row_ + step < rows_) {
            row_ += step;
        } else {
            scroll(step);
        }
    }

    DataKey pick(int row) {
        window_.press_button(first_key_button + row);
        return keys_[top_ + row];
    }

    Desk& desk_;
    Window window_;
    std::span<const DataKey> keys_;
    int rows_;
    int top_ = 0;  ///< the key in the first row
    int row_ = 0;  ///< the cursor's
};

}  // namespace

std::optional<DataKey> choose_key(Desk& desk, std::span<const DataKey> keys) {
    const Rect outline = screen_fraction(desk.screen, 0.31, 0.2, 0.69, 0.85);
    const SavedArea under = open_panel(desk.screen, outline);
    auto key = KeyList(desk, outline, keys).run();
    under.restore_rect();
    return key;
}

}  // namespace enginecalc::kodex
