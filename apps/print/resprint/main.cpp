// resprint START MENU TABLE RESULT_FILE FIRST_ROW LAST_ROW: prints a table of a result file, or a block of its rows.
#include "apps/print/print_menu.hpp"
#include "apps/print/print_run.hpp"
#include "apps/print/resprint/result_layout.hpp"
#include "kit/screen/program.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"

namespace enginecalc::printing {
namespace {

constexpr std::string_view usage = R"(resprint ЗАПУСК МЕНЮ ТАБЛИЦА ФАЙЛ ПЕРВАЯ ПОСЛЕДНЯЯ: печать таблицы результатов.

Ее запускает resview. ЗАПУСК: 1 - очистить экран, 2 - рисовать поверх экрана
вызвавшей программы. МЕНЮ: меню печати, например print/vyvod.cfg. ТАБЛИЦА:
номер таблицы в файле результатов ФАЙЛ, от 0; ПЕРВАЯ и ПОСЛЕДНЯЯ: строки
отмеченного блока. Страницы собирает по шаблону print/standart.ver в буфере
print/КЛЮЧprn.prn и отдает программе печати или пишет в list/.

Код завершения: 0 - обычное завершение, 1 - нет дисплея или файла системы,
2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";
constexpr PrinterLook look{GlyphSet::standard, "Alt/x - Выход"_cp, MessageSize::regular};

// Fixed for the whole run by the command line; the menu chooses only the print kind.
struct Request {
    int table_index;
    std::string result_path;
    RowRange block;
};

// Narrowed to 16 bits, so the result lies between -32768 and 32767.
int number_argument(std::string_view text) {
    return static_cast<std::int16_t>(leading_integer(text));
}

/// The four characters behind "result\" give way to the key.
std::string with_key(std::string_view path, const DataKey& key) {
    // Cuts up to that many characters off the front of path and returns them; a path that is too
    // short gives what it has. Whole characters are counted, not bytes, since a key can take more
    // bytes in UTF-8 than it has characters. With the key WXYZ, result\ABCD01.res becomes
    // result\WXYZ01.res.
    const auto take = [&path](std::size_t characters) {
        const std::string_view before = path;
        for (; characters > 0 && !path.empty(); --characters) take_character(path);
        return before.substr(0, before.size() - path.size());
    };
    const std::string directory(take(std::string_view("result\\").size()));
    take(DataKey::length);
    return directory + key.utf8() + std::string(path);
}

ResultTable read_table(const Request& request, TablePart part, const DataKey& key) {
    const std::string path = with_key(request.result_path, key);
    const std::optional<std::string> file = read_file(path);
    if (!file)
        throw Failure("Не могу открыть файл " + native_name(path), Failure::default_exit_code, Then::wait_for_key);

    if (auto table = select_lines(*file, request.table_index, part, request.block)) return *table;
    // The index counts from 0 but the message from 1: index 2 is reported as table 3.
    throw Failure(
        "В файле " + native_name(path) + " нет таблицы " + std::to_string(request.table_index + 1) + " или ее конца",
        Failure::default_exit_code, Then::wait_for_key);
}

PrintOutcome print_result_table(PrintDesk& desk, const Request& request, TablePart part) {
    // The kind is cast straight from the menu's number, so its range is tested here. A kind
    // outside 10 to 12 returns an empty outcome before any file is read.
    if (part < TablePart::whole || part > TablePart::to_double_rule) return {};
    const RunMessages messages = part == TablePart::marked_block
                                     ? RunMessages{"Нарушен состав системы printtable handle"}
                                     : RunMessages{"Cannot open workmoni", "Cannot open prn.prn"};
    // Read before print_tables loads the sheet and the save buffer, so a missing key or result
    // file ends the print before the user is asked about a page.
    const ResultTable table = read_table(request, part, current_key(messages));
    // PrintRun calls this back once the sheet is known. That happens inside print_tables, while
    // table is still alive, so it can be captured by reference.
    return print_tables(desk, messages,
                        [&](const Page& page) { return std::vector{lay_out_result_table(table, page.sheet())}; });
}

int run(const Arguments& arguments) {
    // The first two arguments are used by run_print_menu, the other four here; further ones are
    // ignored.
    if (arguments.size() < 6) throw wrong_start();
    const Request request{
        number_argument(arguments[2]), arguments[3], {number_argument(arguments[4]), number_argument(arguments[5])}};
    run_print_menu(arguments, look, [&](PrintDesk& desk, int kind) {
        return print_result_table(desk, request, static_cast<TablePart>(kind));
    });
    return 0;
}

}  // namespace
}  // namespace enginecalc::printing

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::printing::usage, enginecalc::printing::run);
}
