#include "calc/frame/calculation.hpp"

#include "calc/frame/catalogue.hpp"
#include "kit/screen/program.hpp"
#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

int regime_argument(const Arguments& arguments, const RegimeMessages& messages) {
    if (arguments.empty()) throw Failure(std::string(messages.missing), 1);
    const std::string& text = arguments.front();
    const int regime = leading_integer(text);
    if (regime < 1 || regime > regime_count) throw Failure(std::string(messages.unknown), 1);
    // The text becomes part of the result file's name.
    if (text.find_first_not_of("0123456789") != text.npos) {
        throw Failure("Недопустимый номер режима " + quoted(text) + "; допустимы только цифры");
    }
    return regime;
}

}  // namespace

int run_calculation(std::string_view name, void (*calculate)(Run&), int argc, char** argv,
                    const RegimeMessages& messages) {
    const Calculation& calculation = *find_calculation(name);
    const auto body = [&](const Arguments& arguments) {
        Screen screen = Init_OBJ_CRACK(GlyphSet::standard, Fallback::off_screen);
        const bool takes_regime = calculation.regimes == Regimes::one_per_run;
        const int regime = takes_regime ? regime_argument(arguments, messages) : 0;

        WaitWindow window(screen);
        window.calc_mess(0);
        Run run(window, regime);
        calculate(run);
        run.commit(std::string(calculation.suffix) + (takes_regime ? arguments.front() : ""));
        return calculation.exit_code;
    };
    return run_program(argc, argv, body, calculation.exit_code);
}

}  // namespace enginecalc
