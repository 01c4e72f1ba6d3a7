// arrayshow LIST: prints the first half of a curve.
#include "kit/screen/program.hpp"
#include "platform/console.hpp"
#include "platform/format.hpp"
#include "tools/arrays/listing.hpp"

namespace enginecalc::arrays {
namespace {

constexpr std::string_view usage = R"(arrayshow СПИСОК: выводит первые 360 значений кривой текущего проекта.

СПИСОК: идентификаторы массивов подряд, без пробелов, например PIN500PIN501;
их элементы идут друг за другом. Ничего не записывает.

Код завершения: 1 - значения выведены, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";
// The full length is read although only half is shown, so the list is held to the same size as a
// whole curve.
constexpr std::size_t points = 720;

// The text is collected first and printed in one piece, after the whole list has been read.
int arrayshow(const Arguments& arguments) {
    require_arguments(arguments, 1);
    const auto values = read_list(arguments[0], points);

    std::string text;
    // Numbers run from 0 to 359. The line break stands before each value, so the output begins
    // with a break and the last value has none after it.
    for (std::size_t i = 0; i < points / 2; ++i) text += format("\n\r%d Значение равно=%6.2f", i, values[i]);
    print(to_utf8(text));
    return normal_exit_code;
}

}  // namespace
}  // namespace enginecalc::arrays

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::arrays::usage, enginecalc::arrays::arrayshow,
                                   enginecalc::arrays::normal_exit_code);
}
