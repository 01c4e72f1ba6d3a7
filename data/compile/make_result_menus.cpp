// make_result_menus OUTLINE: writes the viewer's menus into menu/: results.cfg, and one for each result file.
#include <map>

#include "data/compile/menu_outline.hpp"
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// The top bar, three levels of panels, and the table view.
constexpr int level_count = 5;
constexpr int table_view_buttons = 7;
constexpr int leave_panel_topic = 1;
constexpr std::size_t longest_title = 42;

// Panels are placed in cells across and in rows of items down.
constexpr Point root_corner{1, 3};  ///< below the free-memory box
constexpr Point screen_size{79, 19};

/// Puts the named parts in place, and hands help topics down to the items that have none.
void complete(OutlineItem& item, std::span<const OutlineItem> parts) {
    if (item.items.empty() && item.action != "table") {
        const auto part = std::ranges::find(parts, item.arguments.at(item.arguments.size() - 1), &OutlineItem::caption);
        if (part == parts.end()) throw Failure("unknown part: " + item.arguments.back() + '\n');
        item.items = part->items;
    }
    for (OutlineItem& child : item.items) {
        if (child.topic == 0) child.topic = item.topic;
        complete(child, parts);
    }
}

Point size_of(const OutlineItem& panel) {
    return {caption_width(panel) + 3, static_cast<int>(panel.items.size()) + 3};
}

/// What an item gives the titles of the tables under it: its caption up to a colon.
std::string title_part(const OutlineItem& item) {
    return item.caption.substr(0, item.caption.find(':'));
}

std::string title_prefix(const OutlineItem& item) {
    return title_part(item) + ". ";
}

/// Words from the outline, in the code page, with a blank between each two.
std::string joined(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return to_code_page(text).value();
}

class MenuWriter {
public:
    /// `name` is the suffix of the result file. The menu's screen files begin with `screen_stem`, which must differ
    /// from that of the menu that starts it, since both are open at once.
    static void write(const OutlineItem& root, const std::string& name, const std::string& screen_stem,
                      const std::string& title) {
        MenuWriter writer(screen_stem);
        writer.text_.add_panel("menu ", {}, root_corner, root, leave_panel_topic);
        writer.add_actions(root, {}, root_corner, title);
        const std::string names[] = {"help\\resview.cmd", "help\\resview.txt", screen_stem + ".bin",
                                     "result\\****" + name + ".res"};
        replace_file("menu/" + name + ".cfg", writer.text_.finished(level_count, table_view_buttons, names));
    }

private:
    explicit MenuWriter(const std::string& screen_stem) : text_(screen_stem + "%d.bin") {}

    void add_actions(const OutlineItem& panel, const MenuText::Path& panel_path, Point corner,
                     const std::string& title) {
        for (int place = 0; place < std::ssize(panel.items); ++place) {
            const OutlineItem& item = panel.items[place];
            const MenuText::Path path = extended(panel_path, place);
            if (item.action == "table") {
                add_table(item, path, title + title_part(item));
            } else if (item.action == "file") {
                add_file(item, path);
            } else if (item.action == "menu" || item.action == "variant") {
                // To the right of the parent and level with the item, as far as the screen allows.
                const Point at{std::min(corner.x + size_of(panel).x, screen_size.x - size_of(item).x),
                               std::min(corner.y + place + 1, screen_size.y - size_of(item).y)};
                text_.add_panel("menu ", path, {at.x - corner.x, at.y - corner.y}, item, leave_panel_topic);
                add_actions(item, path, at, item.action == "variant" ? title + title_prefix(item) : title);
            } else {
                throw Failure("unknown action: " + item.action + '\n');
            }
        }
    }

    /// `table [N] [of TITLE]`: the N-th table of the file, or the N-th of those whose title holds TITLE.
    void add_table(const OutlineItem& item, const MenuText::Path& path, const std::string& title) {
        if (title.size() > longest_title) throw Failure("the title is too long: " + to_utf8(title) + '\n');
        const auto of = std::ranges::find(item.arguments, "of");
        const std::string table_title = joined({of + (of == item.arguments.end() ? 0 : 1), item.arguments.end()});
        int& last_table = last_tables_[table_title];
        last_table = of == item.arguments.begin() ? last_table + 1 : leading_integer(item.arguments.front());

        std::vector<std::string> names{item.caption};
        if (!table_title.empty()) names.push_back(table_title);
        text_.add_head("vyvd ", path, {last_table, 0}, std::ssize(names), 1);
        std::vector<int> topics(names.size() + 1, item.topic);
        topics.front() = leave_panel_topic;
        text_.add_items(names, topics);
        text_.add_line(title);
    }

    void add_file(const OutlineItem& item, const MenuText::Path& path) {
        const std::string& suffix = item.arguments.at(0);
        const std::string command[] = {"resview.exe", "2", "menu\\" + suffix + ".cfg"};
        text_.add_head("spawn", path, {}, std::size(command) + 1, 0);
        text_.add_items(command, std::vector(std::size(command), item.topic));
        write(item, suffix, "vyvd", title_prefix(item));
    }

    MenuText text_;
    std::map<std::string, int> last_tables_;  ///< by the title that the tables are counted under
};

int make_result_menus(const Arguments& arguments) {
    OutlineItem root = read_outline(arguments);
    const auto part_items =
        std::ranges::stable_partition(root.items, [](const OutlineItem& item) { return item.action != "part"; });
    const std::vector<OutlineItem> parts(part_items.begin(), part_items.end());
    root.items.erase(part_items.begin(), part_items.end());

    complete(root, parts);
    MenuWriter::write(root, "results", "vyvdtop", "");
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, "make_result_menus OUTLINE", enginecalc::make_result_menus);
}
