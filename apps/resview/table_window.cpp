/*
 * Draws the panel of the table view, its buttons and the text of the table. Positions are measured
 * from buttons already placed, so the order counts: Escape comes first, its neighbours follow from
 * right to left, and the field and the title come after all of them. Later calls to
 * `draw_table_lines` repaint the text strip by strip, without touching the frames.
 */
#include "apps/resview/table_window.hpp"

#include "ui/kit/layout.hpp"

namespace enginecalc::resview {
namespace {

constexpr int margin = 9;
constexpr std::size_t longest_line = 254;  ///< only a damaged file has longer ones

Rect below_top_bar(MenuDesk& desk) {
    return {0, desk.top_bar().button(MenuDesk::help_button).y2 + 3, desk.screen.MaxX(), desk.screen.MaxY()};
}

/// A line that is too long first gives up its padding, then the middle of its label; its values stay whole.
std::string fitted(std::string_view line, std::size_t columns) {
    const auto is_padding = [](char c, char next) { return c == next && (c == ' ' || c == '.' || c == '_'); };
    std::string text(line);
    // Each turn takes out one character, from the first run of padding that still has two.
    // "Power....12" in 9 columns becomes "Power..12"; in 7 it comes down to "Power.12" and then
    // loses the character at 7 / 4 = 1, giving "Pwer.12".
    while (text.size() > columns) {
        const auto padding = std::ranges::adjacent_find(text, is_padding);
        text.erase(padding != text.end() ? padding : text.begin() + columns / 4);
    }
    return text;
}

}  // namespace

TableWindow::TableWindow(MenuDesk& desk, std::string_view title)
    : screen_(desk.screen), level_(desk, below_top_bar(desk)) {
    draw_table_window(title);
}

std::optional<Button> TableWindow::button_at(Point point) const {
    const std::optional<int> item = level_.button_at(point);
    // The buttons are numbered by their enum values when they are drawn, so the cast gets the same
    // button back.
    return item ? std::optional(static_cast<Button>(*item)) : std::nullopt;
}

void TableWindow::draw_table_lines(const ResultTable& table, const Scroll& scroll, std::optional<Block> highlighted) {
    const Rect paper = field().inset(2, 1);
    const TextLayer& text = screen_.text;
    // A wide number makes its line longer than the field. The letters of such a table stand a pixel closer together.
    const int pitch = text.cell_width() - (table.width() * text.cell_width() > paper.width() ? 1 : 0);
    // With cells of 8 pixels and a field of 560, a table of 75 columns would need 600, so the
    // pitch drops to 7 and all 75 fit. A table of 90 is cut to 80 columns.
    const int columns = std::min(table.width(), paper.width() / pitch);
    // Centred in the space left of the Down button, but never starting before the field does.
    const int left = std::max(paper.x1, (outline(Button::down).x1 + 5 - pitch * (columns + 2)) / 2 + margin);

    int top = paper.y1;
    const auto draw_line = [&](std::string_view line, bool marked) {
        const int foot = top + text.vemo_textheight() - 1;
        // The bar wipes the old text over the whole width, so a shorter line leaves nothing of a
        // longer one behind.
        screen_.raster.bar({paper.x1, top, paper.x2, foot}, Colour::cyan);
        Point origin{left, foot};
        // Letters are written one at a time because the pitch may be smaller than the cell.
        for (const char character : fitted(line.substr(0, longest_line), columns)) {
            write_at(screen_, origin, {&character, 1}, marked ? Colour::white : Colour::black);
            origin.x += pitch;
        }
        top = foot + 1;
    };
    for (const std::string& line : table.header) draw_line(line, false);
    for (int row = scroll.first(); row < scroll.first() + scroll.visible_rows(); ++row) {
        // Rows past the end of the table are drawn empty, which clears their strips.
        draw_line(row <= scroll.end_line() ? table.body[row] : "", highlighted && highlighted->contains(row));
    }
}

void TableWindow::draw_table_window(std::string_view title) {
    const Rect window = level_.panel();
    Frames& frames = screen_.frames;
    frames.setram(grey_frames);
    frames.setram({.bevel_x = 3, .bevel_y = 3, .fill = true});
    frames.draw_ramka(window, Relief::raised);
    frames.setram(grey_frames);
    frames.draw_ramka({window.x1 + 6, window.y1 + 5, window.x2 - 5, window.y2 - 6}, Relief::sunk);

    // Must come before `field()` and the title, which both ask where the buttons are.
    draw_buttons();
    frames.setram({.face = Colour::cyan, .fill = true});
    frames.draw_ramka(field(), Relief::sunk);
    frames.setram(grey_frames);

    constexpr int title_room_left = 11;
    // If the Block button starts at 311 and the title is 200 wide, 100 pixels are spare and the
    // title starts at 61.
    const int spare = outline(Button::block).x1 - title_room_left - screen_.text.vemo_textwidth(title);
    const Point origin{spare / 2 + title_room_left, outline(Button::escape).y2};
    // Without its shadow, light green can hardly be read on grey.
    write_at(screen_, {origin.x + 1, origin.y + 1}, title, Colour::black);
    write_at(screen_, origin, title, Colour::light_green);
}

void TableWindow::draw_buttons() {
    const Rect window = level_.panel();
    const auto place = [&](Button button, ButtonPlace where, std::string_view caption, Relief relief = Relief::raised) {
        level_.draw_button(static_cast<int>(button), where, caption, relief);
    };
    const auto left_of = [&](Button button) {
        // The button named must be placed already. With a panel that ends at 639 and a button that
        // starts at 540, the offset from the right is 101, which leaves a small gap.
        return ButtonPlace{Corner::top_right, window.x2 - outline(button).x1 + 2, margin};
    };

    place(Button::escape, {Corner::top_right, margin, margin}, "Esc - Выход"_cp);
    place(Button::print, left_of(Button::escape), "F6 - Печать"_cp);
    place(Button::block, left_of(Button::print), "F3 - Блок"_cp);

    const int height = outline(Button::escape).y2 - outline(Button::escape).y1;
    const int lowest = 49;
    // With buttons 20 high PgUp goes 75 from the top and Up 97. The lower pair counts from the
    // bottom, so Down at 71 stands above PgDn at 49.
    const int highest = 3 * height + 15;
    place(Button::page_down, {Corner::bottom_right, margin, lowest}, " PgDn ");
    place(Button::down, {Corner::bottom_right, margin, lowest + height + 2}, " Down ");
    place(Button::page_up, {Corner::top_right, margin, highest}, " PgUp ", Relief::flat);
    place(Button::up, {Corner::top_right, margin, highest + height + 2}, "  Up  ", Relief::flat);
}

Rect TableWindow::field() const {
    return {level_.panel().x1 + margin, outline(Button::escape).y2 + 4, outline(Button::down).x1 - 4,
            outline(Button::page_down).y2 + 36};
}

}  // namespace enginecalc::resview
