// make_print_menu TARGET OUTLINE...: turns outlines, joined end to end, into a menu file of the printers' dialect.
#include "data/compile/menu_outline.hpp"
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// The top bar, three levels of panels, and the boxes over them.
constexpr int level_count = 5;
constexpr int save_buffer_dialog_buttons = 3;

// The help topics of the Esc buttons.
constexpr int leave_root_topic = 6;
constexpr int leave_panel_topic = 7;
constexpr int leave_settings_topic = 21;

void add_actions(MenuText& menu, const OutlineItem& panel, const MenuText::Path& panel_path) {
    for (int place = 0; place < std::ssize(panel.items); ++place) {
        const OutlineItem& item = panel.items[place];
        const MenuText::Path path = extended(panel_path, place);
        if (item.action == "menu") {
            menu.add_panel("menu ", path, {16, place + 3}, item, leave_panel_topic);  // just under the item
            add_actions(menu, item, path);
        } else if (item.action == "video") {
            menu.add_panel("video", path, {}, item, leave_settings_topic);
        } else if (item.action == "print") {
            menu.add_head("print", path, {}, 0, leading_integer(item.arguments.at(0)));
        } else if (item.action == "set") {
            menu.add_head("menu1", path, {}, 1, 0);
            menu.add_line(format("%-6s", item.arguments.at(0)));
        } else {
            throw Failure("unknown action: " + item.action + '\n');
        }
    }
}

int make_print_menu(const Arguments& arguments) {
    const OutlineItem root = read_outline(std::span(arguments).subspan(1));
    MenuText menu("prmenu%d.bin");
    menu.add_panel("menu ", {}, {4, 3}, root, leave_root_topic);
    add_actions(menu, root, {});

    const std::string names[] = {"help\\print.cmd", "help\\print.txt", "prhelp.bin"};
    replace_file(arguments.at(0), menu.finished(level_count, save_buffer_dialog_buttons, names));
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, "make_print_menu TARGET OUTLINE...", enginecalc::make_print_menu);
}
