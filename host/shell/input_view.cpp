/*
 * Runs one table of inputs as a loop: draw the rows, wait for an event, reduce it to a key and act
 * on that key. Clicks become the keys that they stand for, so mouse and keyboard share `take_key`.
 * The position is held in `current_` and `top_`, and `go_to` keeps the current row among the
 * visible ones. Values and marks are kept in the caller's sheet and outlast the view.
 */
#include "host/shell/input_view.hpp"

#include "host/shell/help_topics.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"
#include "ui/kit/layout.hpp"
#include "ui/kit/line_editor.hpp"

namespace enginecalc::shell {
namespace {

// Also the step of PgUp and PgDn, and the index of the line from which the note is placed.
constexpr int visible_rows = 18;
// The extra cell after the identifier holds the star of a marked row.
constexpr int label_column = Identifier::length + 1;
constexpr int value_column = label_column + label_width;

// In pixels.
constexpr int below_top_bar = 28;
constexpr int margin = 8;
constexpr int padding = 2;
constexpr int button_row_height = 26;

// A button's index in `buttons` is also its item number in `level_`, which is how `take_click`
// gets from a pressed button to its key.
struct Button {
    std::string_view caption;
    Key key;
};

/// Esc at the top; the others along the foot, from the left.
constexpr Button buttons[] = {
    {"Esc - Выход"_cp, Key::escape}, {"Enter - Изменить"_cp, Key::enter}, {"Ins - Отметить"_cp, Key::insert},
    {"F6 - Печать"_cp, Key::f6},     {"PgUp"_cp, Key::page_up},           {"PgDn"_cp, Key::page_down},
};

// Decides only whether a key opens the editor. Whether the finished text is a number is for
// `enter_value` to say.
bool starts_number(Key key) {
    return std::string_view("0123456789+-.,").find(static_cast<char>(character_code(key))) != std::string_view::npos;
}

// Keeps references to the desk, the sheet and the print function, so all three must outlive it.
class InputView {
public:
    InputView(MenuDesk& desk, InputSheet& sheet, const std::function<void()>& print)
        : desk_(desk),
          screen_(desk.screen),
          sheet_(sheet),
          print_(print),
          level_(desk, {0, below_top_bar, screen_.MaxX(), screen_.MaxY()}) {}

    void run() {
        draw_window();
        while (!desk_.closing_down()) {
            // Redrawing before each event lets the key handlers change only the state and leave
            // the drawing to this loop.
            draw_rows();
            const Event event = next_event(screen_, desk_.mouse);
            // The top bar and closing down get the event first. `continue` goes back to the loop's
            // condition, which ends the view once the desk is closing down.
            if (desk_.handle_top_bar(event, input_table_topic) || desk_.handle_close_down(event)) continue;
            const std::optional<Key> key = event.key ? event.key : take_click(event);
            if (key == Key::escape) break;
            if (key) take_key(*key);
        }
    }

private:
    int row_count() const { return static_cast<int>(sheet_.rows.size()); }
    int row_height() const { return screen_.text.vemo_textheight(); }
    // Needs a sheet with at least one row, as `go_to` does.
    InputRow& current() { return sheet_.rows[current_]; }

    /// The line below the visible rows holds the notes.
    Rect line_area(int line) const {
        // Lines count from 0 at the first visible row, below the strip for the title and the Esc
        // button. The bottom edge is inclusive, hence the -1 that keeps neighbouring lines from
        // overlapping.
        const int top = level_.panel().y1 + margin + button_row_height + line * row_height();
        return {margin + 2, top, screen_.MaxX() - margin - 2, top + row_height() - 1};
    }

    // Takes a row of the sheet, not a line of the window. The padding matches that in `draw_rows`,
    // so the editor opens exactly over the drawn value.
    Point value_corner(int row) const {
        const Rect line = line_area(row - top_);
        return {line.x1 + padding + value_column * screen_.text.cell_width(), line.y1};
    }

    void draw_window() {
        screen_.frames.setram(grey_frames);
        // Adds filling to the grey style just set. The filled panel has to be drawn before the
        // sunken frame, the title and the buttons, or it would cover them.
        screen_.frames.setram({.fill = true});
        screen_.frames.draw_ramka(level_.panel(), Relief::raised);
        const Rect last = line_area(visible_rows - 1);
        // The negative inset grows the outline by two pixels on each side, leaving room for the
        // bevel outside the rows.
        screen_.frames.draw_ramka(Rect{last.x1, line_area(0).y1, last.x2, last.y2}.inset(-2, -2), Relief::sunk);
        write_in(screen_, level_.panel().inset(margin + 2, margin), {1, 1}, sheet_.title, Colour::blue);

        level_.draw_button(0, {Corner::top_right, margin, margin - 2}, buttons[0].caption);
        for (int item = 1, dx = margin; item < std::ssize(buttons); ++item) {
            level_.draw_button(item, {Corner::bottom_left, dx, margin}, buttons[item].caption);
            // The next button starts where this one ends plus a margin, so a longer caption pushes
            // the later ones to the right.
            dx += level_.button(item).width() + margin;
        }
    }

    void draw_rows() {
        // Runs through all 18 lines even when the sheet is shorter, so that lines past the last
        // row are painted blank.
        for (int row = top_; row < top_ + visible_rows; ++row) {
            const Rect area = line_area(row - top_);
            screen_.raster.bar(area, row == current_ ? Colour::blue : Colour::light_cyan);
            if (row >= row_count()) continue;

            const InputRow& input = sheet_.rows[row];
            const Colour plain = row == current_ ? Colour::white : Colour::black;
            const Colour marked = row == current_ ? Colour::yellow : Colour::red;
            // The widths here must agree with `label_column`, `label_width` and `value_width`,
            // since `value_corner` computes the value's place from those.
            const std::string text =
                format("%s%s%-58s%s", input.id.view(), input.marked ? "*" : " ", input.label, input.value_text());
            write_in(screen_, area.inset(padding, 0), {1, 1}, text, input.marked ? marked : plain);
        }
        draw_note(format("Строка %d из %d", current_ + 1, row_count()), Colour::black);
    }

    // The bar wipes the previous note first, as a shorter text would leave its tail standing.
    void draw_note(std::string_view text, Colour colour) {
        Rect area = line_area(visible_rows);
        area = {area.x1, area.y1 + margin, area.x2, area.y2 + margin};
        screen_.raster.bar(area, Colour::light_grey);
        write_in(screen_, area, {1, 1}, text, colour);
    }

    /// The key that a click stands for, after it has chosen its row.
    std::optional<Key> take_click(const Event& event) {
        const Point at = event.click.position;
        if (const auto button = level_.button_at(at)) {
            // A right click on a button asks for help and does not press it.
            if (event.right_click()) return Key::ctrl_f1;
            level_.press_button(*button);
            return buttons[*button].key;
        }
        // Stops at the last row, so a click on a blank line below it chooses nothing.
        for (int row = top_; row < std::min(top_ + visible_rows, row_count()); ++row) {
            if (!line_area(row - top_).contains(at)) continue;
            current_ = row;
            if (event.right_click()) return Key::insert;
            // A click on the value opens it for editing; one further left only chooses the row.
            if (at.x >= value_corner(row).x) return Key::enter;
        }
        return std::nullopt;
    }

    void take_key(Key key) {
        switch (key) {
            case Key::up: return go_to(current_ - 1);
            case Key::down: return go_to(current_ + 1);
            case Key::page_up: return turn_page(-visible_rows);
            case Key::page_down: return turn_page(visible_rows);
            case Key::home: return go_to(0);
            case Key::end: return go_to(row_count() - 1);
            case Key::f6: return print_();
            case Key::ctrl_f1: return desk_.show_help(input_table_topic);
            case Key::insert:
            case Key::space: current().marked = !current().marked; return;
            default:
                if (key == Key::enter || starts_number(key)) edit_value(key);
        }
    }

    void go_to(int row) {
        current_ = std::clamp(row, 0, row_count() - 1);
        // Scrolls no further than needed. With `top_` at 0, going to row 20 limits `top_` to 3..20
        // and gives 3, which makes row 20 the last visible line.
        top_ = std::clamp(top_, current_ - visible_rows + 1, current_);
    }

    void turn_page(int rows) {
        // Moves the window before the row, so the row keeps its line if it can. With 40 rows, PgDn
        // from row 5 gives `top_` 18 and row 23; the next gives 22 and row 39. The inner `max`
        // holds a short sheet at 0.
        top_ = std::clamp(top_ + rows, 0, std::max(row_count() - visible_rows, 0));
        go_to(current_ + rows);
    }

    /// Enter opens the old text; a typed character starts a new one.
    void edit_value(Key first) {
        EditedLine line(value_width);
        if (first == Key::enter) {
            // `value_text` pads on the left, and those blanks would use up the editor's 12
            // characters.
            line.set_text(trimmed(current().value_text()));
            line.edit(Key::end);
        } else {
            line.type(static_cast<char>(character_code(first)), Typing::overwrite);
        }

        // A click may have chosen another row since the last drawing. `draw_rows` also writes the
        // row counter, so the prompt has to come after it.
        draw_rows();
        draw_note("Введите число. Enter - принять, Esc - оставить прежнее"_cp, Colour::black);
        screen_.text.vemo_setbkcolor(Colour::white);
        // The editor and the line live through the whole loop, so a rejected text stays for
        // correction, and a visit to the top bar does not lose it.
        for (LineEditor editor(screen_, desk_.mouse);;) {
            const Event event = editor.edit_line(value_corner(current_), line);
            if (event.key == Key::escape) return;
            if (desk_.handle_top_bar(event, input_table_topic)) continue;
            if (enter_value(current(), line.text())) {
                // Up and Down accept the value and then move, which lets a column be filled
                // without pressing Enter.
                if (event.key == Key::up || event.key == Key::down) take_key(*event.key);
                return;
            }
            screen_.input.beep();
            draw_note("Это не число. Исправьте его или нажмите Esc"_cp, Colour::red);
        }
    }

    MenuDesk& desk_;
    Screen& screen_;
    InputSheet& sheet_;
    const std::function<void()>& print_;
    // Must be declared after `screen_`, from which its initialiser takes the size of the window.
    OpenLevel level_;
    int current_ = 0;
    int top_ = 0;  ///< the first visible row
};

}  // namespace

void edit_sheet(MenuDesk& desk, InputSheet& sheet, const std::function<void()>& print) {
    // The values are read anew at each opening, as the store may have changed since; the marks
    // stay.
    sheet.read_values();
    InputView(desk, sheet, print).run();
}

}  // namespace enginecalc::shell
