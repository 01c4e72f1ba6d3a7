/*
 * Shows one result table and runs its loop of keys and clicks. `view_table` finds the file and the
 * table in it and hands them to a `TableView`, which redraws before it asks for each command and
 * then acts on the key. Marking a block is a second loop inside the first, with its own controls
 * and a cursor over the same scroll. The block it gives decides which rows are highlighted and
 * what the printing program is told.
 */
#include "apps/resview/table_view.hpp"

#include "apps/resview/table_controls.hpp"
#include "kit/workfile/data_key.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"
#include "ui/kit/boxes.hpp"

namespace enginecalc::resview {
namespace {

/// The template with the data key over its stars.
std::string result_file_name(std::string name) {
    // A name without stars needs no data key, so the file is not even looked for.
    const std::size_t stars = name.find('*');
    if (stars == name.npos) return name;
    if (!File::open(filekodex, File::Mode::read)) {
        throw Failure("Не могу открыть filekodex в  программе resview. Press any key.", 1, Then::wait_for_key);
    }
    // In RES****.DAT the stars begin at 3 and end before 7, which gives 4. A name that ends in
    // stars gives a huge count instead, which the minimum below brings down to the length of the
    // key.
    const std::size_t star_count = name.find_first_not_of('*', stars) - stars;
    return name.replace(stars, std::min(star_count, DataKey::length), DataKey::current().utf8());
}

/// Where a table is, as the printer must be told.
struct TablePlace {
    std::string file;
    int index;  ///< from 0
};

class TableView {
public:
    // The header stays in sight however far the body is scrolled, so its lines come off the room
    // for rows: a header of 3 lines leaves `table_window_rows` - 3.
    TableView(MenuDesk& desk, TableWindow& window, TablePlace place, ResultTable table)
        : desk_(desk),
          window_(window),
          place_(std::move(place)),
          table_(std::move(table)),
          scroll_(static_cast<int>(table_.body.size()), table_window_rows - static_cast<int>(table_.header.size())) {}

    void run(int table_topic) {
        const Controls controls = viewing_controls(table_topic);
        while (!desk_.closing_down()) {
            draw();
            const std::optional<Key> key = next_command(desk_, window_, controls);
            // Escape is the one key that ends the loop here. An empty key only brings another
            // redraw.
            if (key == Key::escape) return window_.press(Button::escape);
            if (key) on_key(*key);
        }
    }

private:
    void draw() {
        window_.draw_table_lines(table_, scroll_, block_);
        window_.enable(Button::print, true);
        // With a block marked the button clears it, so it stays usable at the end of the table.
        // `start_or_clear_block` refuses under the same condition, since F3 can come from the
        // keyboard too.
        window_.enable(Button::block, block_ || !scroll_.at_end());
        for (Button button : {Button::down, Button::page_down}) window_.enable(button, !scroll_.at_end());
        for (Button button : {Button::up, Button::page_up}) window_.enable(button, !scroll_.at_top());
    }

    void on_key(Key key) {
        switch (key) {
            case Key::down: return move(Move::line_down, Button::down);
            case Key::page_down: return move(Move::page_down, Button::page_down);
            // The Ctrl keys have no buttons of their own and sink the page button of their
            // direction.
            case Key::ctrl_page_down: return move(Move::to_end, Button::page_down);
            case Key::up: return move(Move::line_up, Button::up);
            case Key::page_up: return move(Move::page_up, Button::page_up);
            case Key::ctrl_page_up: return move(Move::to_top, Button::page_up);
            case Key::f3: return start_or_clear_block();
            case Key::f6: return print_table();
            default: return;
        }
    }

    /// The button stays down until the rows have been drawn.
    void move(Move how, Button button) {
        if (scroll_.scroll_table(how)) window_.draw(button, Relief::sunk);
    }

    void start_or_clear_block() {
        if (!block_ && scroll_.at_end()) return;
        window_.press(Button::block);
        block_ = block_ ? std::nullopt : mark_block();
    }

    /// Nothing if the user gives up.
    std::optional<Block> mark_block() {
        // Paging and printing do nothing while a block is being marked. The next `draw()` of the
        // outer loop sets these buttons again.
        for (Button button : {Button::page_down, Button::page_up, Button::print}) window_.enable(button, false);
        BlockCursor cursor(scroll_);
        while (!desk_.closing_down()) {
            draw_marking(cursor);
            const std::optional<Key> key = next_command(desk_, window_, marking_controls);
            if (key == Key::down) cursor.down();
            if (key == Key::up) cursor.up();
            if (key == Key::escape) {
                window_.press(Button::escape);
                break;
            }
            if ((key == Key::enter || key == Key::f3) && !cursor.at_end()) {
                window_.press(Button::block);
                // While `mark()` gives nothing the loop goes on; only a finished block leaves it
                // here.
                if (const std::optional<Block> block = cursor.mark()) return block;
            }
        }
        return std::nullopt;
    }

    void draw_marking(const BlockCursor& cursor) {
        // `block_` is still empty during marking, so the rows to highlight come from the cursor.
        window_.draw_table_lines(table_, scroll_, cursor.highlighted());
        for (Button button : {Button::down, Button::block}) window_.enable(button, !cursor.at_end());
        window_.enable(Button::up, !cursor.at_top());
    }

    void print_table() {
        Screen& screen = desk_.screen;
        const Block rows = block_.value_or(Block{0, 0});
        window_.draw(Button::print, Relief::sunk);
        // Taken with the button already sunk, so the restored screen shows it sunk until the next
        // `draw()` raises it.
        const SavedArea picture = save_screen_file(screen, screen.bounds(), desk_.menu.help_files.file_out);
        run_on_screen(screen, "print\\resprint.exe",
                      {"2", block_ ? "print\\vyvodbl.cfg" : "print\\vyvod.cfg", format("%1d", place_.index),
                       place_.file, format("%-4d", rows.start), format("%-4d", rows.end)});
        picture.restore_rect();
    }

    // Both belong to the caller and must outlive the view.
    MenuDesk& desk_;
    TableWindow& window_;
    TablePlace place_;
    ResultTable table_;
    Scroll scroll_;
    std::optional<Block> block_;
};

}  // namespace

void view_table(MenuDesk& desk, const MenuRecord& record) {
    // Opened before the file is read, so the message about missing data comes up with the window
    // already there.
    TableWindow window(desk, record.title);
    const std::string name = result_file_name(desk.menu.result_template);
    const std::string file = read_file(name).value_or("");
    const TablePlace place{name, find_table(file, record.shift_x, record.table_title())};
    auto table = read_result_table(file, place.index, DoubleRule::closes_table);
    if (!table) return message_box(desk.screen, desk.mouse, Message::no_data);
    // Ctrl-F1 shows the record's second help topic, or the general one if the record has fewer
    // than two.
    TableView(desk, window, place, std::move(*table)).run(record.help.size() > 1 ? record.help[1] : viewing_topic);
}

}  // namespace enginecalc::resview
