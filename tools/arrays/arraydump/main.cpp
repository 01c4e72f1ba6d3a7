// arraydump LIST1 LIST2 FILE: writes two curves side by side into a text file.
#include "kit/screen/program.hpp"
#include "platform/format.hpp"
#include "tools/arrays/listing.hpp"

namespace enginecalc::arrays {
namespace {

constexpr std::string_view usage = R"(arraydump СПИСОК СПИСОК ФАЙЛ: записывает две кривые текущего проекта рядом
в текстовый файл.

СПИСОК: идентификаторы массивов подряд, без пробелов, например PIN500PIN501;
их элементы идут друг за другом, до 721 значения. ФАЙЛ получает строки
"номер значение значение".

Код завершения: 1 - файл записан, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";

// The length of both curves and the number of rows written. A shorter list is filled up with
// zeros, so the file has 721 rows whatever the lists hold.
constexpr std::size_t points = 721;

// Both curves are read before the file is replaced, so an error in either list comes before any
// output.
int arraydump(const Arguments& arguments) {
    require_arguments(arguments, 3);
    const auto first = read_list(arguments[0], points);
    const auto second = read_list(arguments[1], points);

    std::string text;
    // Rows are numbered from 0 to 720. Values get three decimals, 1.23456 becoming 1.235.
    for (std::size_t i = 0; i < points; ++i) text += format("%d %5.3f %5.3f\r\n", i, first[i], second[i]);
    replace_file(arguments[2], text);
    return normal_exit_code;
}

}  // namespace
}  // namespace enginecalc::arrays

int main(int argc, char** argv) {
    // Success is reported as 1, so a calling script must not take every nonzero code for an error.
    return enginecalc::run_program(argc, argv, enginecalc::arrays::usage, enginecalc::arrays::arraydump,
                                   enginecalc::arrays::normal_exit_code);
}
