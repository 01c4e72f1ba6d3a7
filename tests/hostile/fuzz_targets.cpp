/*
 * Drives the parsers with arbitrary bytes and puts what they accept through the code that depends
 * on it: storing, drawing, scrolling and printing. The bytes arrive as project files, as templates
 * or straight from memory, and an input that stands for two files is one string with a marker
 * between them. Drawing goes to a private screen in the same process. Refused input may leave a
 * target as an exception, while the EXPECT checks state what must hold for accepted input.
 */
#include "tests/hostile/fuzz_targets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "apps/plotex/drawing.hpp"
#include "apps/print/dataprint/input_layout.hpp"
#include "apps/print/resprint/result_layout.hpp"
#include "apps/resview/table_window.hpp"
#include "host/help/viewer.hpp"
#include "kit/workfile/input_file.hpp"
#include "kit/workfile/projects.hpp"
#include "platform/bytes.hpp"
#include "platform/failure.hpp"
#include "ui/kit/layout.hpp"
#include "ui/kit/menu_panel.hpp"

namespace enginecalc::test {
namespace {

using namespace printing;

constexpr std::string_view joint = "<joint>";

// Splits at the first marker: "ab<joint>cd" gives "ab" and "cd". Without a marker the second part
// is empty; npos is tested for because npos + 7 would wrap round to 6. Both parts are views into
// `joined`, which must outlive them.
std::pair<std::string_view, std::string_view> parted_files(std::string_view joined) {
    const std::size_t at = joined.find(joint);
    return {joined.substr(0, at), at == joined.npos ? "" : joined.substr(at + joint.size())};
}

/// Nobody shows it, so the first wait for input throws `WindowClosed`.
struct UnseenScreen {
    // Has to stay ahead of `screen`, which is built from it: members are made in the order of
    // declaration.
    SharedScreen shared = SharedScreen::create_private();
    Screen screen{shared, GlyphSet::standard};
};

/// Reads every value, adds from the templates, and writes.
void use_project(const DataKey& key) {
    Store store(StoreVariant::a, key);
    // The names are copied first, so that the directory is not being walked while the store reads.
    std::vector<Identifier> names;
    for (const identificator& record : store.directory().records()) names.push_back(record.name);
    for (const Identifier id : names) store.read_numbers(id);
    store.write("CD0003", store.read("CD0003") + 1);
}

void write_project(const DataKey& key, std::string_view directory, std::string_view values) {
    replace_file(key.fileconf(), directory);
    replace_file(key.filework(), values);
}

// Goes depth first: the menus under an item are opened and closed again before the next item is
// highlighted. The records must form a tree, since one that lay below itself would keep the
// recursion going.
void open_panels(MenuDesk& desk, const MenuRecord& record) {
    MenuPanel panel(desk, record);
    for (int item = 0; item < record.item_count(); ++item) {
        panel.move_highlight(item);
        record.help_for_item(item);
        for (const MenuRecord* below : desk.menu.records_under(record, item)) {
            if (below->keyword == Keyword::menu) open_panels(desk, *below);
        }
    }
    panel.close();
}

void fuzz_menu(std::string_view text, MenuDialect dialect) {
    MenuFile menu = parse_menu(text, dialect, "menu");
    // A damaged name could be that of any file.
    for (MenuRecord& record : menu.menu_cfg) record.file = {"panel", ".bin"};
    UnseenScreen unseen;
    // The desk takes the menu over, so from here on the root must come from desk.menu.
    MenuDesk desk(unseen.screen, std::move(menu), {});
    open_panels(desk, desk.menu.root());
}

void scroll_through(const ResultTable& table) {
    using namespace resview;
    UnseenScreen unseen;
    MenuDesk desk(unseen.screen, {}, {});
    desk.draw_top_bar();
    TableWindow window(desk, "");
    Scroll scroll(std::ssize(table.body), table_window_rows - std::ssize(table.header));
    for (Move move : {Move::page_down, Move::to_end}) {
        scroll.scroll_table(move);
        window.draw_table_lines(table, scroll, BlockCursor(scroll).highlighted());
    }
}

/// Every page must come out as long as its template.
void print_on(Page& page, const PagedTable& table) {
    const auto turn_page = [&] {
        page.complete({{2000, 1, 1}, "demo", 1});
        EXPECT_EQ(page.line_count(), page.sheet().length());
        page.clear();
    };
    page.print(table, turn_page);
    // The unfinished page is taken up again from its own text, so the last turn checks the length
    // of a resumed page too. That turn also leaves the page empty for the caller's next table.
    page.resume(page.text());
    page.leave_gap();
    turn_page();
}

void draw(plotex::MyDiagram& diagram) {
    UnseenScreen unseen;
    std::ignore = Show(unseen.screen, diagram, {0, 639, 20, 479}, DataKey::current());
}

}  // namespace

std::string joined_files(std::string_view directory, std::string_view values) {
    return std::string(directory).append(joint).append(values);
}

void fuzz_project(std::string_view joined) {
    const DataKey key = DataKey::current();
    const auto [directory, values] = parted_files(joined);
    write_project(key, directory, values);
    read_service_info(key);
    use_project(key);
}

void fuzz_templates(std::string_view joined) {
    const auto [directory, values] = parted_files(joined);
    replace_file(filestartconf, directory);
    replace_file(filestartwork, values);

    const DataKey key = DataKey::current();
    // With both project files empty, what the store finds has to come from the templates.
    write_project(key, "", "");
    const Directory listed(directory, RecordLayout::templates);
    std::vector<Identifier> ids;
    for (const identificator& record : listed.records()) ids.push_back(record.name);
    // This store is a temporary, gone before use_project opens its own.
    Store(StoreVariant::a, key).compare_iden(ids);
    use_project(key);
}

void fuzz_input_file(std::string_view text) {
    const std::vector<Assignment> assignments = parse_input_file(text, "input");
    Store store(StoreVariant::b);
    store_assignments(store, assignments, "input");
    for (const Assignment& assignment : assignments) {
        to_font_codes(assignment.label);
        for (double value : store.read_numbers(assignment.id)) EXPECT_TRUE(std::isfinite(value));
    }
}

void fuzz_viewer_menu(std::string_view text) {
    fuzz_menu(text, MenuDialect::viewer);
}

void fuzz_printer_menu(std::string_view text) {
    fuzz_menu(text, MenuDialect::printer);
}

void fuzz_result_table(std::string_view file) {
    Page page(load_page_template(), true);
    for (int index : {0, 1}) {
        if (const auto table = read_result_table(file, index, DoubleRule::closes_table)) scroll_through(*table);
        for (TablePart part : {TablePart::whole, TablePart::marked_block, TablePart::to_double_rule}) {
            const auto table = select_lines(file, index, part, {2, 30});
            if (table) print_on(page, lay_out_result_table(*table, page.sheet()));
        }
    }
}

void fuzz_series_search(std::string_view file) {
    replace_file(DataKey::current().result_file("fuzz"), file);
    // A blank is found in the first column of every table; the other names in some columns of some.
    plotex::MyDiagram diagram{.Number = 1, .series = {{{" "}, {"a"}, {"P"}, {"1"}, {","}}}};
    draw(diagram);
}

void fuzz_diagram_file(std::string_view file) {
    replace_file(plotex::diagram_file, file);
    plotex::MyDiagram diagram;
    // The first two bytes of the file also choose the diagram to read; a shorter file asks for
    // diagram 1.
    const int number = file.size() < 2 ? 1 : ByteReader(file).take<std::int16_t>();
    // A complaint ends the run as a Failure. A diagram that gets past this line must also save
    // without a complaint.
    if (const plotex::Complaint complaint = ReadDiagram(diagram, number)) throw Failure(to_utf8(*complaint));
    draw(diagram);
    EXPECT_EQ(WriteDiagram(diagram), std::nullopt);
}

void fuzz_help(std::string_view joined) {
    const auto [index, text] = parted_files(joined);
    UnseenScreen unseen;
    Mouse mouse(unseen.screen);
    // Tries the lowest numbers and those at a quarter of the index size: 12 bytes give 1, 2, 3 and
    // 4, an empty index 1, 2, 0 and 1.
    for (int number : {1, 2, static_cast<int>(index.size() / 4), static_cast<int>(index.size() / 4) + 1}) {
        const auto topic = help::find_topic(index, text, number);
        if (!topic) continue;
        // A topic that is found must get as far as waiting for input; returning, or throwing
        // anything else, fails.
        EXPECT_THROW(help::show_topic(unseen.screen, mouse, *topic), WindowClosed);
    }
}

void fuzz_page_template(std::string_view text) {
    const PageTemplate sheet = parse_page_template(text);
    // The arbitrary template meets tables of a known shape: the result table has 16 header lines
    // and 70 body lines, each 76 characters wide.
    const std::vector<std::string> lines(70, std::string(76, 'x'));
    InputTable inputs{TableLayout::vvod, lines.front() + lines.front(), lines, lines};
    inputs.entered.resize(lines.size());
    for (bool framed : {true, false}) {
        Page page(sheet, framed);
        print_on(page, lay_out_result_table({{lines.begin(), lines.begin() + 16}, lines}, sheet));
        print_on(page, lay_out_input_table(inputs, Cells::stored, page));
    }
}

void fuzz_input_tables(std::string_view bytes) {
    if (bytes.size() < sizeof(FarPointer)) return;
    // The last bytes serve both as the pointer to the list and as part of the memory it points
    // into, so the input alone decides where reading starts.
    const auto list = ByteReader(bytes.substr(bytes.size() - sizeof(FarPointer))).take<FarPointer>();
    std::vector<char> memory(bytes.begin(), bytes.end());
    Page page(load_page_template(), true);
    for (const FarPointer record : read_table_list(memory, list)) {
        cut_column_headers(memory, record);
        const InputTable table = read_input_table(memory, record);
        if (table.layout == TableLayout::unknown) continue;
        print_on(page, lay_out_input_table(table, Cells::stored, page));
        if (has_user_input(table)) print_on(page, lay_out_input_table(table, Cells::user_input, page));
    }
}

}  // namespace enginecalc::test
