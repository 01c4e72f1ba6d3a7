/*
 * Carries out one command: a leading directory option is taken off, the name is looked up in a
 * table, the number of operands is compared with the limits in that row, and then the row's
 * function runs. Those functions rely on the limits when they index their operands. Errors travel
 * up as exceptions, and with no command at all the window opens instead.
 */
#include "host/shell/commands.hpp"

#include "host/shell/desktop.hpp"
#include "host/shell/headline.hpp"
#include "host/shell/input_groups.hpp"
#include "host/shell/operand_file.hpp"
#include "host/shell/workspace.hpp"
#include "kit/workfile/input_file.hpp"
#include "kit/workfile/projects.hpp"
#include "platform/console.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/format.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"

namespace enginecalc::shell {
namespace {

using Operands = std::span<const std::string>;

constexpr std::string_view commands_usage =
    R"(enginecalc [-C КАТАЛОГ] [КОМАНДА]: проектные расчеты поршневых двигателей.

Команды работают в рабочем каталоге: текущем или КАТАЛОГЕ.
Без команды открывается окно с меню.

  init                 сделать каталог рабочим: данные системы и проект demo
  new КЛЮЧ             создать проект; ключ - четыре символа
  use КЛЮЧ             выбрать проект
  load ФАЙЛ            загрузить исходные данные: строки
                       "ИДЕНТИФИКАТОР значение # название"
  inputs               вывести исходные данные проекта в том же виде
  set ИД ЗНАЧЕНИЕ...   записать значение
  get ИД               вывести значение
  calc [--indicator] [ПРОГРАММА [РЕЖИМ]]
                       выполнить все расчеты по порядку или один из них;
                       с --indicator кривые давления строит
                       индикаторная диаграмма
  show ФАЙЛ            показать таблицу результатов или файл печати
  --help, -h           эта справка

ФАЙЛ ищется в рабочем каталоге, затем в каталоге, откуда запущена команда;
ФАЙЛ, начатый с ./, ../ или /, - только в каталоге, откуда запущена команда.
Код завершения: 0 - команда выполнена, 1 - нет дисплея для окна, 2 - ошибка.
Сообщения об ошибках идут в стандартный поток ошибок.

Расчеты по порядку (ПРОГРАММА для calc):
)";

Failure wrong_usage(const std::string& what) {
    return Failure(what + "; см. enginecalc --help");
}

// The text is converted to the code page before it is parsed, so a Cyrillic letter, two bytes in
// UTF-8, reaches the parser as one.
DataKey key_operand(const std::string& text) {
    const auto code_page_text = to_code_page(text);
    if (!code_page_text)
        throw Failure("Недопустимый ключ " + quoted(text) + ": в нем есть знаки вне кодовой страницы 866");
    const auto key = DataKey::parse(*code_page_text);
    if (!key) throw Failure("Недопустимый ключ " + quoted(text) + ": нужны четыре символа, без косой черты");
    return *key;
}

/// Choosing a project waits while a chain of calculations holds the current one.
void tell_if_held(const DataKey& key, std::string_view what_then) {
    // This only informs the user. The hold may begin or end just after the test, and nothing that
    // follows depends on the answer.
    if (ProjectHold::is_held()) {
        print_message("Идет расчет проекта " + read_current_key().utf8() + "; проект " + key.utf8() + ' ' +
                      std::string(what_then) + ", когда он закончится");
    }
}

void new_project(Operands operands) {
    const DataKey key = key_operand(operands[0]);
    tell_if_held(key, "будет создан");
    create_key_files(key, {}, true);
}

void use_project(Operands operands) {
    const DataKey key = key_operand(operands[0]);
    const ProjectState state = project_state(key);
    if (state == ProjectState::absent) throw Failure("Нет проекта " + key.utf8());
    // What every other program would refuse is refused here, with the same message. A creation cut short leaves no
    // directory, or an empty one and no values.
    if (file_exists(key.fileconf())) Store(StoreVariant::b, key, File::Mode::read);
    if (state == ProjectState::half_made) {
        throw Failure("Проект " + key.utf8() + " создан не до конца (" + native_name(key.fileconf()) +
                      "); создайте его заново: enginecalc new " + key.utf8());
    }
    tell_if_held(key, "будет выбран");
    write_current_key(key);
}

void load(Operands operands) {
    const std::string file = operand_file(operands[0]);
    // The whole file is turned into assignments before the store is opened, so a failure while
    // reading it leaves the project's values as they were.
    const auto assignments = read_input_file(file);
    Store store(StoreVariant::b);
    store_assignments(store, assignments, file);
    print_message("Исходные данные прочитаны из файла " + file + " в проект " + store.key().utf8());
}

void print_inputs(Operands) {
    Store store(StoreVariant::b, DataKey::current(), File::Mode::read);
    std::string text;
    for (const Assignment& input : labelled_inputs()) {
        // The value is padded to ten columns so that the labels line up; a longer one pushes its
        // label to the right and is not cut.
        text += format("%s %-10s # ", input.id.view(), number_text(store.read(input.id))) + input.label + '\n';
    }
    print(text);
}

// Shared by `set`, which passes an identifier with at least one value, and `get`, which passes the
// identifier alone and uses only the `id` of the result.
Assignment assignment_of(Operands operands) {
    return parse_assignment(std::vector<std::string_view>(operands.begin(), operands.end()));
}

void set(Operands operands) {
    const Assignment assignment = assignment_of(operands);
    Store store(StoreVariant::b);
    // A span of one assignment, so that a single value takes the same path into the store as a
    // loaded file.
    store_assignments(store, {&assignment, 1});
}

void get(Operands operands) {
    std::string text;
    const Identifier id = assignment_of(operands).id;
    // An identifier that holds several numbers prints one to a line. Each is narrowed to float
    // first, so digits beyond that precision do not appear.
    for (double value : Store(StoreVariant::a, DataKey::current(), File::Mode::read).read_numbers(id)) {
        text += number_text(static_cast<float>(value)) + '\n';
    }
    print(text);
}

Chain requested_chain(Operands operands) {
    // The flag is recognised only as the first operand, and it affects only the whole chain: once
    // a program is named, it changes nothing.
    const bool with_indicator = !operands.empty() && operands.front() == "--indicator";
    if (with_indicator) operands = operands.subspan(1);
    if (operands.empty()) return whole_chain(with_indicator);

    const Calculation* calculation = find_calculation(operands[0]);
    if (calculation == nullptr) throw wrong_usage("Нет расчета " + quoted(operands[0]));
    const Chain steps = steps_of(*calculation);
    if (operands.size() == 1) return steps;

    // Text that is not an integer becomes 0. Zero must be refused by its own test, because the
    // single step of a program without regimes has regime 0 and would be found. The command table
    // lets three operands through to leave room for `--indicator`; three without it are refused
    // here. So `thermal 5` gives one step, and `thermal x` an error that quotes x.
    const int regime = parse_integer(operands[1]).value_or(0);
    const auto step = std::ranges::find(steps, regime, &Step::regime);
    if (regime == 0 || step == steps.end() || operands.size() > 2) {
        throw wrong_usage("У расчета " + operands[0] + " нет режима " + quoted(operands.back()));
    }
    return {*step};
}

/// What a calculation that failed leaves behind: its own table and those of the steps after it, where they exist, no
/// longer agree with the inputs.
Failure failed_step(const DataKey& key, Chain::const_iterator failed, Chain::const_iterator end) {
    std::string message = "\nРасчет " + failed->command() + " не выполнен.";
    std::string tables;
    // The range includes the failed step itself: if the third of five fails, the tables of the
    // third, fourth and fifth are looked for.
    for (auto step = failed; step != end; ++step) {
        const std::string table = real_path(key.result_file(step->suffix()));
        if (file_exists(table)) tables += "\n  " + table;
    }
    if (!tables.empty()) message += " Устарели таблицы:" + tables;
    return Failure(message + '\n');
}

void calculate(Operands operands) {
    const Chain chain = requested_chain(operands);
    // Holds the project until the function returns, so the figures at the end are read from the
    // same project that was calculated.
    const ChainProject project;
    const DataKey& key = project.key();
    for (auto step = chain.begin(); step != chain.end(); ++step) {
        print_message(format("%-16s", step->command()) + step->title());
        if (!project.run(*step)) throw failed_step(key, step, chain.end());
    }
    // Empty when no step of the chain has a headline figure, as after `calc dynamics`; the heading
    // is then left out too.
    const auto figures = headline_figures(chain, key);
    if (!figures.empty()) print("\nПроект " + key.utf8() + '\n');
    for (const std::string& line : figures) print("  " + line + '\n');
}

void show(Operands operands) {
    const std::string bytes = read_required_file(operand_file(operands[0]));
    std::string text;
    for (std::string_view line : split_lines(bytes)) text += to_utf8_with_signs(line) + '\n';
    print(text);
}

// With `workspace` the directory is checked before the command runs. `init` has to do without the
// check because it makes the workspace, and `show` because its file may lie in the directory the
// command was started from.
enum class Place { anywhere, workspace };

// Both limits are inclusive, and SIZE_MAX stands for no upper limit.
struct Command {
    std::string_view name;
    std::size_t fewest_operands;
    std::size_t most_operands;
    void (*carry_out)(Operands);
    Place place = Place::workspace;
};

constexpr Command commands[] = {
    {"init", 0, 0, [](Operands) { init_workspace(); }, Place::anywhere},
    {"new", 1, 1, new_project},
    {"use", 1, 1, use_project},
    {"load", 1, 1, load},
    {"inputs", 0, 0, print_inputs},
    {"set", 2, SIZE_MAX, set},
    {"get", 1, 1, get},
    {"calc", 0, 3, calculate},
    {"show", 1, 1, show, Place::anywhere},
};

}  // namespace

// The list of programs is built from the catalogue, so a new calculation appears in it without a
// change here. The range "1-6" is written out, however, and has to be kept in step with
// `regime_count`.
std::string usage_text() {
    std::string text(commands_usage);
    for (const Calculation& calculation : calculations) {
        const bool takes_regime = calculation.regimes == Regimes::one_per_run;
        const std::string call = std::string(calculation.name) + (takes_regime ? " 1-6" : "");
        text += format("  %-19s", call) + std::string(calculation.title) + '\n';
    }
    return text;
}

int run_command_line(const Arguments& arguments) {
    // Has to come before `-C` changes the directory, because file operands are also looked up
    // where the command was started.
    remember_start_directory();
    Operands rest = arguments;
    // A lone `-C` without a directory does not match here and is refused further down as an
    // unknown command.
    if (rest.size() >= 2 && rest[0] == "-C") {
        const std::string& directory = rest[1];
        rest = rest.subspan(2);
        // Only `init` may create the directory. With any other command a mistyped path is an error
        // and leaves no new directory behind.
        const bool may_create = !rest.empty() && rest[0] == "init";
        if ((may_create && !make_directory(directory)) || !change_directory(directory)) {
            throw Failure("Нет каталога " + quoted(directory));
        }
    }
    if (rest.empty()) {
        run_desktop();
        return 0;
    }

    const auto* command = std::ranges::find(commands, rest[0], &Command::name);
    if (command == std::end(commands)) throw wrong_usage("Нет команды " + quoted(rest[0]));
    const Operands operands = rest.subspan(1);
    if (operands.size() < command->fewest_operands || operands.size() > command->most_operands) {
        throw wrong_usage("Неверное число аргументов команды " + quoted(rest[0]));
    }
    // Comes after the checks of name and operand count, so a wrongly typed command is reported as
    // such even outside a workspace.
    if (command->place == Place::workspace) require_workspace();
    command->carry_out(operands);
    return 0;
}

}  // namespace enginecalc::shell
