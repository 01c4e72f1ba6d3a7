// help TOPIC INDEX TEXT [SCREEN-FILE]: shows a help topic over the caller's screen, which the caller puts back.
#include "host/help/viewer.hpp"
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"

namespace enginecalc::help {
namespace {

constexpr std::string_view usage = R"(help ТЕМА ИНДЕКС ТЕКСТ [ФАЙЛ_ЭКРАНА]: показывает тему справки поверх экрана
вызвавшей программы.

ТЕМА: номер темы; ИНДЕКС и ТЕКСТ: файлы справки, например help/kodex.cmd
и help/kodex.txt; ФАЙЛ_ЭКРАНА не используется, экран восстанавливает
вызвавшая программа. Ничего не записывает.

Код завершения: 0 - справка закрыта, 1 - нет дисплея, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";

int run(const Arguments& arguments) {
    // The fourth argument is accepted but not used.
    if (arguments.size() != 3 && arguments.size() != 4) throw Failure("Запуск: help ТЕМА ИНДЕКС ТЕКСТ [ФАЙЛ_ЭКРАНА]");
    const std::string& number = arguments[0];
    const std::string& index_file = arguments[1];
    const std::string& text_file = arguments[2];

    Screen screen = Init_OBJ_CRACK(GlyphSet::standard);
    // A file that gives no contents counts as empty, and a number that cannot be parsed as 0.
    // `find_topic` answers each of these with nothing, so they all end in the one message below.
    // The views it takes point into temporaries that last until the end of this statement; the
    // topic holds its own strings and may be used afterwards.
    const auto topic = find_topic(read_file(index_file).value_or(""), read_file(text_file).value_or(""),
                                  parse_integer(number).value_or(0));
    // A topic that is found but has no text is not a failure: it is shown as an empty page.
    if (!topic) {
        throw Failure(
            "Нет справки по теме " + number + " в файле " + native_name(text_file) + ". Нажмите любую клавишу",
            Failure::default_exit_code, Then::wait_for_key);
    }

    Mouse mouse(screen);
    mouse.mouse_reset([] { return true; });
    show_topic(screen, mouse, *topic);
    return 0;
}

}  // namespace
}  // namespace enginecalc::help

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::help::usage, enginecalc::help::run);
}
