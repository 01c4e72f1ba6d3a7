// kodex [OPTION]: chooses or creates the current project. With an option it draws over the caller's screen:
// "1" shows the first picture only when it is complete, "2" uses the mouse.
#include "apps/kodex/key_screen.hpp"
#include "kit/screen/program.hpp"
#include "kit/workfile/projects.hpp"
#include "kit/workfile/store.hpp"
#include "platform/bytes.hpp"
#include "platform/failure.hpp"
#include "ui/kit/launch.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::kodex {
namespace {

constexpr std::string_view usage = R"(kodex [1|2]: выбор или создание текущего проекта по его ключу.

Без аргумента открывает окно; с аргументом рисует поверх экрана вызвавшей
программы: 1 - показывает первый экран только готовым, 2 - работает и с мышью,
если проект ее разрешает. Читает проекты из workfile/, записывает выбранный
ключ в workfile/workmoni.dat, новый проект - в workfile/.

Код завершения: 0 - ключ выбран или проект создан, 1 - выход без выбора,
2 - ошибка или нет дисплея (не 1, как у других программ с окном).
Сообщения об ошибках идут в стандартный поток ошибок.
)";
constexpr int key_set = 0;
constexpr int cancelled = 1;

/// Before there is a project, the templates say what a new one would hold.
bool wants_mouse() {
    if (file_exists(filekodex) && project_exists(read_current_key())) return project_wants_mouse();
    const Templates templates;
    const std::string_view setting = templates.defaults(templates.record(mouse_setting), StoreVariant::b);
    return setting.size() == sizeof mouse_in_use && ByteReader(setting).take<short>() == mouse_in_use;
}

int manage_keys(Screen& screen, std::string_view option) {
    Desk desk{screen};
    if (option == "2") desk.mouse.mouse_reset(wants_mouse);
    use_common_style(screen);
    screen.text.vemo_setbkcolor(Colour::cyan);

    const Palette palette = screen.raster.palette();
    if (option == "1") screen.raster.set_palette({});
    KeyScreen key_screen(desk);
    screen.raster.set_palette(palette);
    return key_screen.run() ? key_set : cancelled;
}

/// Nothing is asked where no project could be chosen or made. A workspace whose projects are all gone still has its
/// templates, and there the first one is made.
void require_place_for_projects() {
    if (!file_exists(filestartconf)) require_workspace();
}

int run(const Arguments& arguments) {
    require_place_for_projects();
    const bool has_option = arguments.size() == 1;
    Screen screen = start_graphics(has_option ? GraphicsStart::keep_screen : GraphicsStart::plain, GlyphSet::kodex);
    try {
        return manage_keys(screen, has_option ? arguments.front() : "");
    } catch (const Failure& failure) {
        // The window may close with this program, and the user must learn that no key was set.
        throw Failure(failure.what(), failure.exit_code(), Then::wait_for_key);
    }
}

}  // namespace
}  // namespace enginecalc::kodex

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::kodex::usage, enginecalc::kodex::run,
                                   enginecalc::kodex::cancelled);
}
