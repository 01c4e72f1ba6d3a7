// plotex [/mMODE] [/nNUMBER]: draws and edits the numbered diagrams of the current project's series.
#include "apps/plotex/dialogs/dialogs.hpp"
#include "apps/plotex/drawing.hpp"
#include "apps/plotex/paint.hpp"
#include "apps/plotex/widgets/window.hpp"
#include "kit/screen/program.hpp"
#include "platform/code_page.hpp"
#include "platform/text.hpp"
#include "ui/kit/launch.hpp"

namespace enginecalc::plotex {
namespace {

constexpr std::string_view usage = R"(plotex [/mEGA|/mVGA|/m800|/m1024|/mDETECT] [/nНОМЕР]: диаграммы по данным
текущего проекта.

/m выбирает графический режим, по умолчанию 1024 x 768; /n сразу показывает
диаграмму НОМЕР. Берет ряды из workfile/ и result/, описания диаграмм хранит
в graph/plotex.cfg.

Код завершения: 0 - обычное завершение, 1 - нет дисплея, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";

// In virtual units. The empty frame at the start and each drawn diagram share it, so a diagram
// covers the frame exactly.
constexpr Area diagram_field{5, 634, 30, 474};

/// The first mode switch counts; without one, the finest mode.
VideoMode GetGraphMode(const Arguments& arguments) {
    // The switches must match in full, including case; other arguments are passed over.
    constexpr std::pair<std::string_view, VideoMode> switches[] = {
        {"/mDETECT", vga_mode},   {"/mEGA", ega_mode},        {"/mVGA", vga_mode},
        {"/m800", vesa_800_mode}, {"/m1024", vesa_1024_mode},
    };
    // The arguments form the outer loop, so their order decides and not the table's: "/m800 /mEGA"
    // gives the 800 mode.
    for (const std::string& argument : arguments) {
        for (const auto& [name, mode] : switches) {
            if (argument == name) return mode;
        }
    }
    return largest_mode;
}

/// Sets a video mode for as long as it lives.
class BorrowedMode {
public:
    // The mode found is read in the initialiser, before the body replaces it.
    BorrowedMode(Raster& raster, VideoMode mode) : raster_(raster), found_(raster.mode()) { raster.set_mode(mode); }
    // A copy would set the old mode a second time, and too early.
    BorrowedMode(const BorrowedMode&) = delete;
    ~BorrowedMode() { raster_.set_mode(found_); }

private:
    Raster& raster_;
    VideoMode found_;
};

void ShowMainScreen(Screen& screen) {
    // The background covers the whole screen, so it has to come before the boxes.
    screen.raster.bar(screen.bounds(), Colour::light_grey);
    paint_field(screen, {96, 346, 2, 26}, Colour::blue);
    paint_text(screen, {96, 346, 4, 22}, "Диспетчер диаграмм"_cp, Colour::blue, Colour::white);
    paint_field(screen, diagram_field, Colour::light_grey, -2);
}

void show_diagram(Desk& desk, const DataKey& key) {
    // The diagram is drawn before the complaint is shown, since Show runs to give the message. It
    // also scales the diagram's axes, so desk.Diag itself is changed.
    Message(desk, Show(desk.screen, desk.Diag, diagram_field, key));
}

void ShowDefaultDiagram(Desk& desk, const DataKey& key, const Arguments& arguments) {
    // The first argument that starts with "/n" counts, and the number follows directly: "/n12"
    // reads diagram 12.
    const auto named = std::ranges::find_if(arguments, [](const std::string& one) { return one.starts_with("/n"); });
    if (named == arguments.end()) return;
    Message(desk, ReadDiagram(desk.Diag, leading_integer(named->substr(2))));
    show_diagram(desk, key);
}

void run_main_keys(Desk& desk, const DataKey& key) {
    // The results start above help_wanted, so none of them can be mistaken for the help key.
    enum Result { edit = MyMenu::help_wanted + 1, leave, print };
    constexpr int main_screen_topic = 2;

    MyMenu keys(desk);
    keys.add_help_key();
    keys.link_column({&keys.add_key({349, 441, 2}, "F6-Печать"_cp, {71, print, Key::f6}),
                      &keys.add_key({443, 527, 2}, "F10-Меню"_cp, {4, edit, Key::f10}),
                      &keys.add_key({529, 637, 2}, "Alt_X-Выход"_cp, {5, leave, Key::alt_x})});
    for (;;) {
        const int result = keys.Input();
        // An event left for the next reader would otherwise be the first input of the question or
        // dialog opened below.
        desk.events.forget();
        // Without a yes, the result matches none of the tests below and the loop waits for the
        // next key.
        if (result == leave && Question(desk, "Завершить программу ?"_cp)) return;
        if (result == print) Message(desk, "Функция еще не реализована."_cp);
        if (result == MyMenu::help_wanted) desk.Help(main_screen_topic);
        if (result == edit) {
            DiagramMenu(desk);
            // Redrawn however the menu was left, because its dialogs change the diagram directly.
            // The series are fetched anew as well.
            show_diagram(desk, key);
        }
    }
}

int plotex(const Arguments& arguments) {
    // Taken once, so the whole run draws with the same key.
    const DataKey Kodex = DataKey::current();
    run_with_graphics(GraphicsStart::keep_screen, GlyphSet::plotter, [&](Screen& screen) {
        // Declared first and so destroyed last: the saved screen and the desk are gone before the
        // earlier mode returns. The desk must also come after it, so that it starts in the chosen
        // mode.
        const BorrowedMode mode(screen.raster, GetGraphMode(arguments));
        Desk desk{screen};
        // Held by name until the session ends; an unnamed result would be destroyed at once.
        const auto saved = desk.stack.PushScreen(whole_screen);

        ShowMainScreen(screen);
        ShowDefaultDiagram(desk, Kodex, arguments);
        run_main_keys(desk, Kodex);
    });
    return 0;
}

}  // namespace
}  // namespace enginecalc::plotex

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::plotex::usage, enginecalc::plotex::plotex);
}
