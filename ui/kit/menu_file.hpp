// The menu description file, which lays out the tree of panels of the result viewer or of a table printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/launch.hpp"

namespace enginecalc {

enum class MenuDialect { viewer, printer };

/// A record's kind, named after the word that stands for it in the file.
enum class Keyword {
    menu,   ///< a panel of items
    spawn,  ///< runs the program `names[0]` with the other names as its arguments; the printers pass it over
    vyvd,   ///< viewer: shows the table number `shift_x`, from 1, of those with `table_title()`
    menu1,  ///< printers: stores the number of the chosen item under the identifier `names[0]`
    print,  ///< printers: runs the print kind `first_item`
    video,  ///< printers: shows the settings
    other,  ///< never run
};

/// The name of a screen-save file, which has a place for the number of a level. UTF-8.
struct ScreenFileName {
    std::string before;
    std::string after;

    std::string at_level(int level) const { return before + std::to_string(level) + after; }
};

/// Texts are in the code page.
struct MenuRecord {
    Keyword keyword = Keyword::other;
    std::vector<int> uroven;  ///< the item chosen at each level to get here; empty for the root panel
    int shift_x = 0;          ///< of a panel from its parent, in cells
    int shift_y = 0;          ///< the same in rows of items
    int first_item = 0;
    std::vector<std::string> names;  ///< a panel's captions; it has at least one
    std::vector<int> help;           ///< the topic of a panel's Esc button first, those of its items last
    ScreenFileName file;             ///< keeps what lies under the panel or view
    std::string title;               ///< of a table view

    int item_count() const { return static_cast<int>(names.size()); }
    int help_for_item(int item) const { return help.at(help.size() - names.size() + item); }
    /// `vyvd`: what the titles of the tables that it counts hold, from its second name; empty if all count.
    std::string_view table_title() const { return names.size() > 1 ? std::string_view(names[1]) : std::string_view(); }
};

struct MenuFile {
    HelpFiles help_files;
    std::string result_template;       ///< viewer: the result file, with stars for the data key. UTF-8
    std::vector<MenuRecord> menu_cfg;  ///< in file order

    const MenuRecord& root() const { return menu_cfg.front(); }
    /// What an item of a panel runs, in file order.
    std::vector<const MenuRecord*> records_under(const MenuRecord& panel, int item) const;
};

/// A `Failure` that gives `name` and the line if the text is malformed.
MenuFile parse_menu(std::string_view text, MenuDialect dialect, std::string_view name);

MenuFile read_menu_file(std::string_view name, MenuDialect dialect);

}  // namespace enginecalc
