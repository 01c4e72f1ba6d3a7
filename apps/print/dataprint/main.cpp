// dataprint START MENU TABLE_LIST CURRENT_TABLE: prints the input tables that its caller holds in the shared memory.
#include "apps/print/dataprint/input_layout.hpp"
#include "apps/print/dataprint/notice_box.hpp"
#include "apps/print/print_menu.hpp"
#include "apps/print/print_run.hpp"
#include "kit/screen/program.hpp"

namespace enginecalc::printing {
namespace {

constexpr std::string_view usage = R"(dataprint ЗАПУСК МЕНЮ СПИСОК ТАБЛИЦА: печать таблиц исходных данных.

Ее запускает enginecalc. ЗАПУСК: 1 - очистить экран, 2 - рисовать поверх
экрана вызвавшей программы. МЕНЮ: меню печати, обычно print/dataprint.cfg.
СПИСОК и ТАБЛИЦА: адреса СЕГМЕНТ:СМЕЩЕНИЕ списка таблиц и текущей таблицы
в общей памяти экрана. Страницы собирает по шаблону print/standart.ver
в буфере print/КЛЮЧprn.prn и отдает программе печати или пишет в list/.

Код завершения: 0 - обычное завершение, 1 - нет дисплея или файла системы,
2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.
)";
constexpr PrinterLook look{GlyphSet::smallest, "       Alt/x - Выход       "_cp, MessageSize::compact};

// The numbers are the kinds that the print menu hands to the callback in `run`, which casts them
// unchecked.
enum class PrintKind { user_input = 1, all_tables = 3, current_table = 5 };

// Both point into the shared memory of the screen block and are followed only when something is to
// be printed.
struct Request {
    FarPointer table_list;
    FarPointer current_table;
};

FarPointer pointer_argument(std::string_view text) {
    const std::optional<FarPointer> pointer = parse_far_pointer(text);
    if (!pointer) throw wrong_start();
    return *pointer;
}

// Which tables are printed depends on the kind. With all tables, `v1000`, `v2000` and `v4000` are
// left out; the current table may have any known layout; for user input the table must hold
// something typed or marked.
bool is_printed(const InputTable& table, PrintKind kind) {
    if (kind == PrintKind::all_tables) return table.layout == TableLayout::vvod || table.layout == TableLayout::vv20;
    return kind == PrintKind::user_input ? has_user_input(table) : table.layout != TableLayout::unknown;
}

PrintOutcome print_input_tables(PrintDesk& desk, const Request& request, PrintKind kind) {
    // Turns away menu numbers that name no kind, such as 2 or 4, with an empty outcome.
    if (kind != PrintKind::user_input && kind != PrintKind::all_tables && kind != PrintKind::current_table) return {};
    const std::span<char> memory = desk.screen.block.memory;
    std::vector<FarPointer> records = kind == PrintKind::all_tables ? read_table_list(memory, request.table_list)
                                                                    : std::vector{request.current_table};
    // Filtering before the run starts means that an empty choice gets a notice and `print_tables`
    // is not entered. A list of one `vvod` and one `v1000` table keeps just the first.
    std::erase_if(records, [&](FarPointer record) { return !is_printed(read_input_table(memory, record), kind); });
    if (records.empty()) {
        show_nothing_to_print(desk);
        return {};
    }

    const bool user_input = kind == PrintKind::user_input;
    const RunMessages messages{user_input ? "Нарушен состав системы print1 handle"
                                          : "Нарушен состав системы print5 handle"};
    // The layout waits for the page, because column positions and line limits depend on its sheet.
    return print_tables(desk, messages, [&](const Page& page) {
        std::vector<PagedTable> tables;
        for (const FarPointer record : records) {
            // Has to come before the read, so that the table is laid out with its headers already
            // cut.
            cut_column_headers(memory, record);
            const InputTable table = read_input_table(memory, record);
            // The laid out table holds its own copies of the texts, so `table` may go at the end
            // of each pass.
            tables.push_back(lay_out_input_table(table, user_input ? Cells::user_input : Cells::stored, page));
        }
        return tables;
    });
}

int run(const Arguments& arguments) {
    // Elements 2 and 3 are read next, so fewer than four arguments is a wrong start; further ones
    // are not rejected here.
    if (arguments.size() < 4) throw wrong_start();
    const Request request{pointer_argument(arguments[2]), pointer_argument(arguments[3])};
    run_print_menu(arguments, look, [&](PrintDesk& desk, int kind) {
        return print_input_tables(desk, request, static_cast<PrintKind>(kind));
    });
    return 0;
}

}  // namespace
}  // namespace enginecalc::printing

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::printing::usage, enginecalc::printing::run);
}
