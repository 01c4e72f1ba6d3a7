// printer START PAGE: the printer driver. Hands a finished page to the system's `lp` and ends with its status.
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "kit/screen/program.hpp"
#include "platform/code_page.hpp"
#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

constexpr std::string_view usage = R"(printer 2 СТРАНИЦА: печатает страницу через lp.

Ее запускают программы печати resprint и dataprint с файлом страницы,
например print/demoprn.prn. Свою программу печати можно положить
в каталог print/ рабочего каталога под именем printer: тогда запускают ее.

Код завершения: 0 - страница напечатана; иначе не напечатана: 127 - нет
программы lp, 2 - другая ошибка, прочие - код lp.
Сообщения об ошибках идут в стандартный поток ошибок.
)";

/// As a command interpreter says that a command was not found.
constexpr int no_lp = 127;

std::string printable_text(std::string_view page) {
    std::string text;
    for (const std::string_view line : split_lines(page)) text += to_utf8_with_signs(line) + '\n';
    return text;
}

/// Through a file in memory, so that a page can be printed when the disk is full.
bool make_standard_input(std::string_view text) {
    const int file = memfd_create("page", 0);
    return file >= 0 && pwrite(file, text.data(), text.size(), 0) == std::ssize(text) && dup2(file, STDIN_FILENO) >= 0;
}

int print_page(const Arguments& arguments) {
    if (arguments.size() != 2) throw Failure("Запуск: printer 2 ФАЙЛ_СТРАНИЦЫ");
    const std::string page = read_required_file(arguments[1]);

    // At 12 characters to the inch the 80 columns of the frame fit an A4 sheet.
    if (make_standard_input(printable_text(page))) execlp("lp", "lp", "-o", "cpi=12", nullptr);
    if (errno == ENOENT) throw Failure("Нет программы печати lp", no_lp);
    throw Failure("Не могу запустить программу печати lp");
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::usage, enginecalc::print_page);
}
