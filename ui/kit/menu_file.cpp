#include "ui/kit/menu_file.hpp"

#include <algorithm>
#include <span>

#include "platform/code_page.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"
#include "ui/kit/menu_lines.hpp"

namespace enginecalc {
namespace {

constexpr int end_of_path = 255;
constexpr int most_levels = 255;
constexpr int top_bar_buttons = 2;
constexpr std::size_t keyword_length = 5;
constexpr std::size_t identifier_length = 6;

/// What a menu may start: the suite's programs, as "resview.exe" names one, apart from the calculations, which the
/// shell runs in the order of their inputs.
constexpr std::string_view startable_programs[] = {
    "arraydump", "arrayshow", "dataprint", "help", "helpindex", "kodex", "plotex", "resprint", "resview",
};

bool is_startable(std::string_view name) {
    std::string program = lower_case_utf8(name);
    if (program.ends_with(".exe")) program.resize(program.size() - 4);
    return std::ranges::find(startable_programs, program) != std::end(startable_programs);
}

struct KeywordRule {
    std::string_view word;
    Keyword keyword;
    int buttons = 0;  ///< of the level that it opens, items aside; 0 if it opens none
};

constexpr KeywordRule viewer_keywords[] = {
    {"menu ", Keyword::menu, 1},
    {"spawn", Keyword::spawn},
    {"vyvd ", Keyword::vyvd, 7},
};

constexpr KeywordRule printer_keywords[] = {
    {"menu ", Keyword::menu, 1},  {"spawn", Keyword::spawn},    {"menu1", Keyword::menu1},
    {"print", Keyword::print, 3}, {"video", Keyword::video, 1},
};

class MenuParser {
public:
    MenuParser(std::string_view text, MenuDialect dialect, std::string_view name)
        : lines_(text, name), for_viewer_(dialect == MenuDialect::viewer) {}

    MenuFile read_view_menu() {
        const int record_count = lines_.number({.lowest = 1});
        kol_button = lines_.list(lines_.number({2, most_levels}), {.lowest = 0});
        require_room(0, top_bar_buttons);

        MenuFile menu{.help_files = {workspace_name(), workspace_name(), current_directory_name()}};
        if (for_viewer_) menu.result_template = workspace_name();
        do {
            menu.menu_cfg.push_back(read_record(menu.menu_cfg.empty()));
        } while (std::ssize(menu.menu_cfg) < record_count && !lines_.at_end());
        return menu;
    }

private:
    MenuRecord read_record(bool is_root) {
        const KeywordRule rule = read_keyword();
        MenuRecord record{.keyword = rule.keyword};
        lines_.require(!is_root || rule.keyword == Keyword::menu, "первая запись должна быть панелью menu");

        record.uroven = lines_.list(kol_button.size(), {0, end_of_path}, end_of_path);
        lines_.require(record.uroven.size() < kol_button.size(), "путь должен заканчиваться числом 255");
        lines_.require(!is_root || record.uroven.empty(), "путь первой записи должен начинаться с числа 255");
        if (rule.buttons > 0) require_room(record.uroven.size() + 1, rule.buttons);

        record.shift_x = lines_.number(rule.keyword == Keyword::vyvd ? MenuLines::Range{1} : MenuLines::Range{});
        record.shift_y = lines_.number({});
        const int item_count = read_counts(record);
        if (rule.keyword != Keyword::print) read_items(record, item_count);
        return record;
    }

    KeywordRule read_keyword() {
        std::string word(lines_.text());
        word.resize(keyword_length, ' ');
        using Rules = std::span<const KeywordRule>;
        const Rules rules = for_viewer_ ? Rules(viewer_keywords) : Rules(printer_keywords);
        const auto rule = std::ranges::find(rules, word, &KeywordRule::word);
        return rule == rules.end() ? KeywordRule{.keyword = Keyword::other} : *rule;
    }

    /// Returns the number of item lines.
    int read_counts(MenuRecord& record) {
        const bool is_panel = record.keyword == Keyword::menu;
        // A program's count includes the null that ends its argument list.
        const int unwritten = record.keyword == Keyword::spawn ? 1 : 0;
        const bool needs_item = is_panel || record.keyword == Keyword::menu1 || (unwritten > 0 && for_viewer_);
        const int item_count = lines_.number({unwritten + (needs_item ? 1 : 0), end_of_path}) - unwritten;

        record.first_item = lines_.number({.lowest = is_panel ? 1 : 0});
        if (is_panel) require_room(record.uroven.size() + 1, record.first_item + item_count);
        return item_count;
    }

    /// A file that the programs open, create or remove stays in the workspace, and its name holds no control codes,
    /// which would cut it short or act on the terminal of a message that names it.
    void require_in_workspace(const std::string& name) const {
        lines_.require(!leaves_workspace(name), "файл " + quoted(name) + " лежит вне рабочего каталога");
        const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7F; };
        lines_.require(std::ranges::none_of(name, is_control),
                       "имя файла " + quoted(name) + " содержит управляющие знаки");
    }

    void require_in_current_directory(const std::string& name) const {
        require_in_workspace(name);
        lines_.require(name.find_first_of("/\\") == name.npos,
                       "файл " + quoted(name) + " должен лежать в текущем каталоге");
    }

    std::string workspace_name() {
        std::string name = lines_.name();
        require_in_workspace(name);
        return name;
    }

    std::string current_directory_name() {
        std::string name = lines_.name();
        require_in_current_directory(name);
        return name;
    }

    /// A menu starts only the suite's programs, and hands them no name that leads out of the workspace.
    void require_runnable(std::string_view line, bool is_program) const {
        const std::string name = to_utf8(line);
        if (is_program) lines_.require(is_startable(name), "программа " + quoted(name) + " не входит в систему");
        require_in_workspace(name);
    }

    void read_items(MenuRecord& record, int item_count) {
        const bool is_choice = record.keyword == Keyword::menu1;
        for (int item = 0; item < item_count; ++item) {
            std::string& name = record.names.emplace_back(lines_.text());
            if (record.keyword == Keyword::spawn) require_runnable(name, item == 0);
            if (!is_choice || item > 0) continue;
            lines_.require(name.size() >= identifier_length, "ожидается идентификатор из шести знаков");
            name.resize(identifier_length);
        }
        if (is_choice) return;

        record.help = lines_.list(item_count + (for_viewer_ ? record.first_item : 1), {});
        const std::string_view file = lines_.text();
        if (record.keyword != Keyword::spawn && record.keyword != Keyword::other) record.file = screen_file_name(file);
        if (record.keyword == Keyword::vyvd) record.title = lines_.text();
    }

    /// The line looks like a printf format, but is only cut in two at its conversion. What it names is created and
    /// removed in the current directory.
    ScreenFileName screen_file_name(std::string_view line) const {
        const std::size_t start = line.find('%');
        const std::size_t letter = line.find_first_not_of("-.0123456789", start + 1);
        lines_.require(
            start != line.npos && letter != line.npos && line[letter] == 'd' && line.find('%', letter) == line.npos,
            "имя файла экрана должно содержать ровно один шаблон %d и никаких других");
        ScreenFileName name{to_utf8(line.substr(0, start)), to_utf8(line.substr(letter + 1))};
        require_in_current_directory(name.at_level(0));
        return name;
    }

    void require_room(std::size_t level, int buttons) const {
        const std::string where = "уровень " + std::to_string(level);
        lines_.require(level < kol_button.size(), where + " не объявлен в заголовке");
        lines_.require(kol_button[level] >= buttons, where + " должен вмещать кнопок: " + std::to_string(buttons));
    }

    MenuLines lines_;
    bool for_viewer_;
    std::vector<int> kol_button;  ///< how many buttons each level has room for
};

}  // namespace

std::vector<const MenuRecord*> MenuFile::records_under(const MenuRecord& panel, int item) const {
    std::vector<int> path = panel.uroven;
    path.push_back(item);
    std::vector<const MenuRecord*> records;
    for (const MenuRecord& record : menu_cfg) {
        if (record.uroven == path) records.push_back(&record);
    }
    return records;
}

MenuFile parse_menu(std::string_view text, MenuDialect dialect, std::string_view name) {
    return MenuParser(text, dialect, name).read_view_menu();
}

MenuFile read_menu_file(std::string_view name, MenuDialect dialect) {
    return parse_menu(read_required_file(name), dialect, name);
}

}  // namespace enginecalc
