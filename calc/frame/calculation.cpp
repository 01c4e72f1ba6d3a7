/*
 * Runs a calculation program from command line to exit code. run_calculation looks the program up
 * in the catalogue, then passes run_program a body that checks the arguments, sets up the wait
 * window and the Run, calls the calculation and commits the result. Faults in the arguments are
 * thrown as WrongArguments before the Run exists, so a refused command line starts no calculation.
 */
#include "calc/frame/calculation.hpp"

#include "calc/frame/catalogue.hpp"
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

constexpr int wrong_regime_code = 1;

/// The regime on the command line, which becomes part of the result file's name. A program without regimes takes no
/// argument at all.
int regime_argument(const Arguments& arguments, bool takes_regime) {
    // This is also the index of the first surplus argument: with a regime expected, "3 4" is
    // refused over "4".
    const std::size_t used = takes_regime ? 1 : 0;
    if (arguments.size() > used) {
        throw WrongArguments("Лишний аргумент " + quoted(arguments[used]) + ": программа его не использует");
    }
    if (!takes_regime) return 0;
    if (arguments.empty()) throw WrongArguments("Не задан номер режима: нужен аргумент от 1 до 6", wrong_regime_code);

    // Digits only: the text becomes part of the result file's name.
    const std::string& text = arguments.front();
    const bool digits_only = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    // Text such as "3a" or "+3" becomes 0 here, which the range check below refuses along with 0
    // and 7.
    const int regime = digits_only ? leading_integer(text) : 0;
    if (regime < 1 || regime > regime_count) {
        throw WrongArguments("Неверный номер режима " + quoted(text) + ": нужен аргумент от 1 до 6", wrong_regime_code);
    }
    return regime;
}

/// How to call the program, for "--help".
std::string calculation_usage(const Calculation& calculation) {
    const bool takes_regime = calculation.regimes == Regimes::one_per_run;
    const std::string regime = takes_regime ? "РЕЖИМ" : "";
    const auto code = [](int number) { return std::to_string(number) + " - "; };

    std::string text = std::string(calculation.name) + (takes_regime ? " " : "") + regime + ": " +
                       std::string(calculation.title) + (takes_regime ? " на режиме РЕЖИМ, от 1 до 6" : "") + ".\n\n";
    text +=
        "Запускается в рабочем каталоге. Читает исходные данные текущего проекта\n"
        "из workfile/ и записывает туда же свои результаты, а их таблицу -\nв result/КЛЮЧ" +
        std::string(calculation.suffix) + regime + ".res.\n\n";
    text += "Код завершения: " + code(calculation.exit_code) + "расчет выполнен, ";
    // A program whose normal exit code is also 1, such as thermal, does not get a second meaning
    // listed for it; indicator, which ends with 0, gets both entries.
    if (takes_regime && wrong_regime_code != calculation.exit_code) {
        text += code(wrong_regime_code) + "режим не задан или неверен, ";
    }
    return text + code(Failure::default_exit_code) + "ошибка.\nСообщения об ошибках идут в стандартный поток ошибок.\n";
}

}  // namespace

int run_calculation(std::string_view name, void (*calculate)(Run&), int argc, char** argv) {
    // The name must be in the catalogue, because the pointer is dereferenced without a test for
    // null.
    const Calculation& calculation = *find_calculation(name);
    const auto body = [&](const Arguments& arguments) {
        // Without the caller's screen nobody would see the progress, so no screen is made.
        std::optional<Screen> screen;
        if (SharedScreen* shared = join_inherited_screen()) screen.emplace(*shared, GlyphSet::standard);
        const bool takes_regime = calculation.regimes == Regimes::one_per_run;
        const int regime = regime_argument(arguments, takes_regime);

        // The screen is declared before the window and so outlives it. Without a shared screen the
        // window is default-constructed, and the calculation runs the same way.
        WaitWindow window = screen ? WaitWindow(*screen) : WaitWindow();
        window.calc_mess(0);
        Run run(window, regime);
        calculate(run);
        // Reached when the calculation returns normally; an exception from it skips the commit.
        // The regime is appended as it was typed, so regime 3 of thermal gives the suffix "tep3".
        run.commit(std::string(calculation.suffix) + (takes_regime ? arguments.front() : ""));
        return calculation.exit_code;
    };
    return run_program(argc, argv, calculation_usage(calculation), body, calculation.exit_code);
}

}  // namespace enginecalc
