// make_print_menu TARGET OUTLINE...: turns outlines, joined end to end, into a menu file of the printers' dialect.
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

struct Item {
    std::string caption;
    int topic = 0;
    std::string action;
    std::string argument;
    std::vector<Item> items;
};

/// The top bar, three levels of panels, and the boxes over them.
constexpr int level_count = 5;

// The help topics of the Esc buttons.
constexpr int leave_root_topic = 6;
constexpr int leave_panel_topic = 7;
constexpr int leave_settings_topic = 21;

void add_item(Item& root, std::string_view line) {
    const std::size_t first_bar = line.find('|');
    const std::size_t last_bar = line.rfind('|');
    const std::vector<std::string_view> action = split_words(line.substr(last_bar + 1));
    if (first_bar == last_bar || action.empty()) throw Failure("not a menu item: " + std::string(line) + '\n');

    Item* panel = &root;
    for (std::size_t depth = line.find_first_not_of(' ') / 2; depth > 0; --depth) {
        panel = &panel->items.at(panel->items.size() - 1);
    }
    panel->items.push_back({to_code_page(trimmed(line.substr(0, first_bar))).value(),
                            leading_integer(line.substr(first_bar + 1)), std::string(action.front()),
                            std::string(action.back())});
}

class MenuWriter {
public:
    std::string write(const Item& root) {
        add_panel("menu ", root, "", 4, 3, leave_root_topic);
        std::string capacities;
        for (int level = 0; level < level_count; ++level) capacities += format("%d ", most_buttons_);
        // Every name and every number of a list ends with a blank.
        return format("%d\r\n%d\r\n%s\r\n", record_count_, level_count, capacities) +
               "help\\print.cmd \r\nhelp\\print.txt \r\nprhelp.bin \r\n" + records_;
    }

private:
    void add_line(std::string_view line) { records_.append(line).append(line_end); }

    /// `numbers` are the shifts, the item count and the first item.
    void add_head(std::string_view keyword, const std::string& path, std::array<int, 4> numbers) {
        ++record_count_;
        add_line(keyword);
        add_line(path + "255 ");
        for (const int number : numbers) add_line(std::to_string(number));
    }

    void add_panel(std::string_view keyword, const Item& panel, const std::string& path, int shift_x, int shift_y,
                   int escape_topic) {
        const int count = static_cast<int>(panel.items.size());
        most_buttons_ = std::max(most_buttons_, count + 1);
        add_head(keyword, path, {shift_x, shift_y, count, 1});
        std::string topics = format("%d ", escape_topic);
        for (const Item& item : panel.items) {
            add_line(format("%-12s", item.caption));  // a narrower panel would not hold its Esc button
            topics += format("%d ", item.topic);
        }
        add_line(topics);
        add_line("prmenu%d.bin");
        for (int place = 0; place < count; ++place) add_action(panel.items[place], path + format("%d ", place), place);
    }

    void add_action(const Item& item, const std::string& path, int place) {
        if (item.action == "menu") {
            add_panel("menu ", item, path, 16, place + 3, leave_panel_topic);  // just under the item
        } else if (item.action == "video") {
            add_panel("video", item, path, 0, 0, leave_settings_topic);
        } else if (item.action == "print") {
            add_head("print", path, {0, 0, 0, leading_integer(item.argument)});
        } else if (item.action == "set") {
            add_head("menu1", path, {0, 0, 1, 0});
            add_line(format("%-6s", item.argument));
        } else {
            throw Failure("unknown action: " + item.action + '\n');
        }
    }

    std::string records_;
    int record_count_ = 0;
    int most_buttons_ = 3;  ///< the save-buffer dialog has three
};

int make_print_menu(const Arguments& arguments) {
    Item root;
    for (const std::string& name : std::span(arguments).subspan(1)) {
        const std::string outline = read_required_file(name);
        for (const std::string_view line : split_lines(outline)) {
            if (!trimmed(line).empty() && !line.starts_with('#')) add_item(root, line);
        }
    }
    replace_file(arguments.at(0), MenuWriter().write(root));
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::make_print_menu);
}
