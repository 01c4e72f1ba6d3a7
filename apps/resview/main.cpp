// resview START MENU: browses the result tables of the current project through the tree of a menu description file.
// START is 1 to start graphics afresh, 2 to draw over the caller's screen.
#include "apps/resview/viewer.hpp"
#include "kit/screen/program.hpp"
#include "kit/workfile/projects.hpp"
#include "platform/failure.hpp"
#include "ui/kit/boxes.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::resview {
namespace {

constexpr std::string_view usage = R"(resview ЗАПУСК МЕНЮ: просмотр таблиц результатов текущего проекта.

ЗАПУСК: 1 - очистить экран, 2 - рисовать поверх экрана вызвавшей программы.
МЕНЮ: файл описания меню, например menu/results.cfg. Читает таблицы
result/КЛЮЧ*.res; F6 печатает таблицу программой resprint.

Код завершения: 0 - обычное завершение, 1 - нет дисплея, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";

void browse(Screen& screen, const std::string& menu_name) {
    use_common_style(screen);
    warning(screen, Warning::loading_results);
    MenuDesk desk(screen, read_menu_file(menu_name, MenuDialect::viewer), viewer_style);
    Viewer(desk).run_main_screen();
}

int run(const Arguments& arguments) {
    const auto start = arguments.size() == 2 ? parse_graphics_start(arguments[0]) : std::nullopt;
    if (!start) throw WrongArguments("Неверный запуск");
    require_workspace();

    run_with_graphics(*start, GlyphSet::viewer, [&](Screen& screen) { browse(screen, arguments[1]); });
    return 0;
}

}  // namespace
}  // namespace enginecalc::resview

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::resview::usage, enginecalc::resview::run);
}
