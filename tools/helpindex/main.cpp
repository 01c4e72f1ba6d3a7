// helpindex NAME: writes the position of every topic mark of NAME.txt into NAME.cmd.
#include "kit/screen/program.hpp"
#include "platform/bytes.hpp"
#include "platform/console.hpp"
#include "platform/failure.hpp"

namespace enginecalc {
namespace {

constexpr std::string_view usage = R"(helpindex ИМЯ: строит указатель тем справки.

Читает текст справки ИМЯ.txt и записывает в ИМЯ.cmd положение каждой метки
темы "&".

Код завершения: 0 - указатель записан, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";
constexpr char topic_mark = '&';

// The index is a bare row of 32-bit byte positions in the order of the text, without a count or an
// end mark. A text without marks gives an empty index, which is still written.
int helpindex(const Arguments& arguments) {
    if (arguments.size() != 1) {
        clear_console();
        throw WrongArguments("Неправильный запуск программы");
    }
    const std::string text = read_required_file(arguments[0] + ".txt");
    std::string index;
    // The search resumes one byte behind the last hit, so adjacent marks each get an entry: "&a&&"
    // gives 0, 2 and 3. A mark at the very end is no problem, as a search from the end of the text
    // finds nothing.
    for (auto at = text.find(topic_mark); at != text.npos; at = text.find(topic_mark, at + 1)) {
        append_bytes(index, static_cast<std::uint32_t>(at));
    }
    replace_file(arguments[0] + ".cmd", index);
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::usage, enginecalc::helpindex);
}
