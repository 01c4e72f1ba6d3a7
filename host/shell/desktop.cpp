/*
 * Runs the menu in the window. A tree of items with functions at its leaves is built once;
 * choosing a leaf saves the screen, calls the function and puts the screen back. The functions
 * start other programs, edit input sheets or run a chain of calculations, sharing the screen, the
 * desk with its mouse and the sheets in memory. Before the menu is built, the current project is
 * opened as a test, and the project manager is started if that fails.
 */
#include "host/shell/desktop.hpp"

#include <deque>

#include "host/shell/action_menu.hpp"
#include "host/shell/headline.hpp"
#include "host/shell/help_topics.hpp"
#include "host/shell/input_view.hpp"
#include "host/shell/workspace.hpp"
#include "kit/screen/program.hpp"
#include "kit/workfile/failures.hpp"
#include "kit/workfile/projects.hpp"
#include "kit/workfile/store.hpp"
#include "platform/console.hpp"
#include "platform/format.hpp"
#include "ui/kit/layout.hpp"
#include "ui/kit/menu_tree.hpp"

namespace enginecalc::shell {
namespace {

/// The calculations in panels, each named by its first program in the order of the catalogue.
constexpr std::pair<std::string_view, const char*> calculation_panels[] = {
    {"techspec", "Рабочий процесс и клапаны"},
    {"dynamics", "Динамика и подшипники"},
    {"crankmass", "Массы и прочность"},
    {"cooling", "Охлаждение и смазка"},
};

// The menu's actions capture `this` and references to the sheets, so the object has to stay where
// it was built for as long as the menu can run.
class Desktop {
public:
    explicit Desktop(Screen& screen)
        : screen_(screen),
          menu_(main_menu()),
          desk_(screen, menu_.description(), {.exit_topic = exit_topic, .panel_topic = menu_topic}) {}

    void run() {
        screen_.raster.bar(screen_.bounds(), Colour::cyan);
        desk_.draw_top_bar();
        draw_title();
        Tree(*this).run();
    }

private:
    struct Tree : MenuTree {
        explicit Tree(Desktop& owner) : MenuTree(owner.desk_), desktop(owner) {}

        void run_leaf(MenuPanel& panel, const MenuRecord& leaf) override {
            // The picture is saved after the panel is deactivated and restored before it is
            // activated, so both calls work on the same screen contents.
            panel.deactivate();
            desktop.keeping_screen("shelltop.bin", [&] { desktop.menu_.run(leaf); });
            panel.activate();
            // The leaf may have changed the project, while the restored picture still shows the
            // former key.
            desktop.draw_title();
        }

        Desktop& desktop;
    };

    // Called while `menu_` is being initialised, when `desk_` does not exist yet. Actions may use
    // `desk_` because they run later; code that runs here directly may not.
    MenuItem main_menu() {
        return {"",
                menu_topic,
                {},
                {{"Проект", project_topic, [this] { choose_project(); }},
                 inputs_menu({.caption = "Исходные данные", .parts = input_groups()}, ""),
                 calculations_menu(),
                 {"Результаты", results_topic,
                  [this] {
                      start("resview", {"2", "menu\\results.cfg"});
                  }},
                 {"Диаграммы", diagrams_topic, [this] {
                      start("plotex", {"/mVGA", "/n1"});
                  }}}};
    }

    /// A table of one regime, or of what the regimes have in common, is titled after its calculation too.
    MenuItem inputs_menu(const InputGroup& group, const std::string& parent_caption) {
        MenuItem item{group.caption, inputs_topic};
        for (const InputGroup& part : group.parts) item.items.push_back(inputs_menu(part, group.caption));
        if (group.parts.empty()) {
            // A deque keeps references to its elements valid while more are appended. In a vector,
            // the next sheet could leave the earlier actions with dangling references.
            sheets_.push_back(make_sheet(parent_caption + ". " + group.caption, group.patterns, labels_));
            item.action = [this, &sheet = sheets_.back()] { edit_sheet(desk_, sheet, [&] { print_inputs(sheet); }); };
        }
        return item;
    }

    MenuItem calculations_menu() {
        MenuItem menu{"Расчет", calculate_topic, {}, {calculation_item("Все по порядку", whole_chain(false))}};
        for (const Calculation& calculation : calculations) {
            // A calculation listed in `calculation_panels` opens a new panel, and the following
            // ones join it until the next listed name. The catalogue must therefore begin with a
            // listed name: otherwise its menu would be put under the run-everything item, which
            // has an action, and `ActionMenu::add` ignores the items of a leaf.
            for (const auto& [first, caption] : calculation_panels) {
                if (first == calculation.name) menu.items.push_back({caption, calculate_topic});
            }
            menu.items.back().items.push_back(calculation_menu(calculation));
        }
        return menu;
    }

    MenuItem calculation_menu(const Calculation& calculation) {
        const std::string title(calculation.title);
        const Chain steps = steps_of(calculation);
        if (steps.size() == 1) return calculation_item(title, steps);

        // This panel lies at depth 3, the last for which `panel_shifts` has an entry, so its items
        // must all be leaves.
        MenuItem menu{title, calculate_topic, {}, {calculation_item("Все режимы", steps)}};
        for (Step step : steps) menu.items.push_back(calculation_item("Режим " + std::to_string(step.regime), {step}));
        return menu;
    }

    MenuItem calculation_item(std::string caption, Chain chain) {
        return {std::move(caption), calculate_topic, [this, chain] { calculate(chain); }};
    }

    void draw_title() {
        const Rect left = desk_.top_bar().button(MenuDesk::help_button);
        const Rect area{left.x2 + 3, left.y1, desk_.top_bar().button(MenuDesk::exit_button).x1 - 3, left.y2};
        const std::string title = format("Enginecalc. Проект: %s", read_current_key().text());
        // The title is centred between the two buttons: 240 wide in an area 400 wide, it starts 80
        // from the left edge.
        screen_.raster.bar(area, Colour::blue);
        write_in(screen_, area.inset((area.width() - screen_.text.vemo_textwidth(title)) / 2, 2), {1, 1}, title,
                 Colour::white);
    }

    /// Puts the screen back after `action`. If that fails, its message stays on the screen until a key.
    void keeping_screen(const char* screen_file, const std::function<void()>& action) {
        const Palette palette = screen_.raster.palette();
        const SavedArea picture = save_rect(screen_, screen_.bounds(), screen_file);
        // Only a Failure is handled here. Any other exception passes through, and the screen is
        // then not restored.
        try {
            action();
        } catch (const Failure& failure) {
            print_message(failure.what());
            draw_failure(screen_.block, failure.what());
            next_event(screen_, desk_.mouse);
        }
        screen_.raster.set_palette(palette);
        picture.restore_rect();
    }

    /// Shows lines of UTF-8 in a box near the top, clear of the wait window and of a failure's message.
    void tell(std::vector<std::string> lines) {
        // Added before the height is computed, so the box has room for them. A full run gives a
        // heading, eight figures and these two: eleven rows.
        lines.insert(lines.end(), {"", "Нажмите любую клавишу"});
        constexpr int margin = 16;
        const int height = static_cast<int>(lines.size()) * screen_.text.vemo_textheight();
        const Rect text_area{96, 60, screen_.MaxX() - 96, 60 + height};
        draw_dialog_window(screen_, text_area.inset(-margin, -margin));
        for (int row = 1; const std::string& line : lines)
            write_in(screen_, text_area, {1, row++}, to_font_codes(line));
        // Drops keys pressed while a program was running; one of them would otherwise close the
        // box before it could be read.
        kbd_flush(screen_);
        next_event(screen_, desk_.mouse);
    }

    /// Codes up to `last_normal_code` are not failures.
    void start(const std::string& program, const Arguments& arguments, int last_normal_code = 0) {
        if (run_on_screen(screen_, program, arguments) > last_normal_code) {
            tell({"Программа " + program + " завершилась с ошибкой"});
        }
    }

    void choose_project() {
        constexpr int cancelled = 1;
        const DataKey before = read_current_key();
        // Codes 0 and 1 pass silently here, and from 2 on an error is shown.
        start("kodex", {"2"}, cancelled);
        // The key decides, not the exit code: after a cancelled choice, or the same project chosen
        // again, the sheets keep their marks.
        if (read_current_key() == before) return;

        desk_.mouse.mouse_reset(project_wants_mouse);
        for (InputSheet& sheet : sheets_) {
            for (InputRow& row : sheet.rows) row.changed = row.marked = false;
        }
    }

    void print_inputs(const InputSheet& shown) {
        // This runs inside a leaf, whose own picture is still waiting in shelltop.bin, so it needs
        // a file of a different name.
        keeping_screen("shellprn.bin", [&] {
            InputTableWriter writer(screen_.block.memory);
            std::vector<FarPointer> tables;
            FarPointer current;
            for (InputSheet& sheet : sheets_) {
                // All sheets go to the printing program, so each is read afresh; one that is not
                // being edited may hold old values.
                sheet.read_values();
                tables.push_back(writer.add_table(sheet.for_printing()));
                // The sheet on display is recognised by its address. The caller has to pass an
                // element of `sheets_`, since a copy would match nothing and leave `current`
                // unset.
                if (&sheet == &shown) current = tables.back();
            }
            const FarPointer list = writer.add_list(tables);
            start("dataprint", {"2", "print\\dataprint.cfg", far_pointer_text(list), far_pointer_text(current)});
        });
    }

    void calculate(const Chain& chain) {
        const SavedArea menu = save_rect(screen_, screen_.bounds(), "shellrun.bin");
        tell(run_held(chain, menu));
    }

    /// What to tell of the run, once the project is let go, so that no choice waits for a person.
    std::vector<std::string> run_held(const Chain& chain, const SavedArea& menu) {
        const ChainProject project;
        for (const Step& step : chain) {
            // This return skips `restore_rect`, so whatever the programs drew stays behind the
            // message until `keeping_screen` brings the menu back.
            if (!project.run(step))
                return {step.title() + ": расчет не выполнен", "Его таблицы и все следующие устарели"};
        }
        menu.restore_rect();

        std::vector<std::string> lines = headline_figures(chain, project.key());
        lines.insert(lines.begin(), "Расчет выполнен");
        return lines;
    }

    // The order of these members matters, as they are initialised from top to bottom: building
    // `menu_` reads `labels_` and fills `sheets_`, and `desk_` takes the description held by
    // `menu_`.
    Screen& screen_;
    const std::vector<Assignment> labels_ = labelled_inputs();
    std::deque<InputSheet> sheets_;  ///< the menu's actions refer to them
    ActionMenu menu_;
    MenuDesk desk_;
};

/// A current project that is gone or damaged would close the window at the first read of its mouse setting. Its
/// failure is shown and the project manager started instead, until a project opens or the manager is left.
void choose_usable_project(Screen& screen) {
    constexpr int key_set = 0;
    for (;;) {
        std::string failure;
        try {
            // Opening the store is the whole test; the object is dropped at once.
            const Store project(StoreVariant::b);
            return;
        } catch (const Failure& unusable) {
            failure = unusable.what();
        }
        screen.raster.bar(screen.bounds(), Colour::cyan);
        draw_failure(screen.block, failure + "\nНажмите любую клавишу, чтобы выбрать проект");
        // Reads the keyboard directly, because the mouse belongs to the desk, which is not built
        // yet.
        screen.input.read_key();
        screen.raster.bar(screen.bounds(), Colour::cyan);
        // Code 0 leads only to another test of the project. With any other code the failure that
        // was shown is thrown again and ends the shell.
        if (run_on_screen(screen, "kodex", {"2"}) != key_set) throw Failure(failure);
    }
}

}  // namespace

void run_desktop() {
    // Checked before the window opens, so a wrong directory is reported without one.
    require_workspace();
    Screen screen = init_graph(GlyphSet::standard);
    try {
        choose_usable_project(screen);
        Desktop(screen).run();
    } catch (const WindowClosed&) {
        // As good a way to leave as any: every value is stored as soon as it is entered.
    }
}

}  // namespace enginecalc::shell
