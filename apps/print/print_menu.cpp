/*
 * Starts graphics for a printer, builds its desk from the menu file and runs the menu tree on it.
 * Leaves are told apart by keyword: a setting is stored, the settings panel opens, or the caller's
 * print function runs with the leaf's number. What that function returns decides whether a closing
 * message appears.
 */
#include "apps/print/print_menu.hpp"

#include "apps/print/settings.hpp"
#include "apps/print/settings_panel.hpp"
#include "kit/workfile/projects.hpp"
#include "ui/kit/menu_tree.hpp"

namespace enginecalc::printing {
namespace {

/// Pages that the printer took need no words; those in files are named.
std::vector<std::string> where_pages_went(const PrintOutcome& outcome) {
    const std::vector<std::string>& files = outcome.list_files;
    if (files.empty()) return {};
    if (files.size() == 1) return {"Страница записана в файл", files.front()};
    // Two files are both named, as "a, b"; of three or more only the ends are, as "a ... c".
    return {"Страницы записаны в файлы", files.front() + (files.size() == 2 ? ", " : " ... ") + files.back()};
}

class PrintMenu : public MenuTree {
public:
    PrintMenu(PrintDesk& print_desk, const PrintKinds& print)
        : MenuTree(print_desk), print_desk_(print_desk), print_(print) {}

private:
    void run_leaf(MenuPanel& panel, const MenuRecord& leaf) override {
        if (leaf.keyword == Keyword::menu1) {
            panel.press_selected();
            warning(desk.screen, Warning::adjusting_settings);
            // The leaf's first name is the setting's identifier, and the panel's selection is the
            // value stored.
            write_setting(Identifier(leaf.names.front()), panel.selected());
        } else if (leaf.keyword == Keyword::video) {
            panel.deactivate();
            show_settings_panel(desk, leaf);
            panel.activate();
        } else if (leaf.keyword == Keyword::print) {
            panel.deactivate();
            const PrintOutcome outcome = print_(print_desk_, leaf.first_item);
            // The outcome is empty after an escape, and also when the tables did not fill a page
            // and it stayed in the save buffer.
            if (outcome.sent_anything()) print_desk_.show_message(Message::output_finished, where_pages_went(outcome));
            panel.activate();
        }
    }

    PrintDesk& print_desk_;
    const PrintKinds& print_;
};

}  // namespace

WrongArguments wrong_start() {
    return WrongArguments("Ошибка запуска программы");
}

void run_print_menu(const Arguments& arguments, const PrinterLook& look, const PrintKinds& print) {
    const std::optional<GraphicsStart> start = parse_graphics_start(arguments.at(0));
    if (!start) throw wrong_start();
    require_workspace();

    run_with_graphics(*start, look.glyphs, [&](Screen& screen) {
        PrintDesk desk(screen, read_menu_file(arguments.at(1), MenuDialect::printer), look);
        desk.draw_top_bar();
        PrintMenu(desk, print).run();
    });
}

}  // namespace enginecalc::printing
