/*
 * Turns calculations into steps, each a program with or without a regime number, and runs a step
 * as a child process. A run is normal when the exit code equals the one its calculation declares,
 * which need not be zero. A held project wraps that run and checks afterwards that the current key
 * is still the one it began with.
 */
#include "host/shell/chain.hpp"

#include "calc/frame/families.hpp"
#include "platform/failure.hpp"
#include "platform/paths.hpp"

namespace enginecalc::shell {

std::string Step::command() const {
    return std::string(calculation->name) + (regime != 0 ? ' ' + std::to_string(regime) : "");
}

std::string Step::title() const {
    return std::string(calculation->title) + (regime != 0 ? ", режим " + std::to_string(regime) : "");
}

std::string Step::suffix() const {
    return std::string(calculation->suffix) + (regime != 0 ? std::to_string(regime) : "");
}

bool Step::run(Redirection redirection) const {
    // Regime 0 passes no argument at all, while regime 5 passes the single argument "5".
    const Arguments arguments = regime != 0 ? Arguments{std::to_string(regime)} : Arguments{};
    return Child(sibling_program(calculation->name), arguments, redirection).wait() == calculation->exit_code;
}

bool ChainProject::run(const Step& step, Redirection redirection) const {
    const bool normal = step.run(redirection);
    // Tested before the result is returned, so a changed project raises the Failure even when the
    // step itself went wrong.
    if (const DataKey now = DataKey::current(); now != key_) {
        throw Failure("Во время расчета " + step.command() + " проект " + key_.utf8() + " сменился на " + now.utf8() +
                      "; расчет прерван, таблицы обоих проектов могут быть неполными");
    }
    return normal;
}

Chain steps_of(const Calculation& calculation) {
    if (calculation.regimes == Regimes::all_at_once) return {{&calculation}};
    Chain steps;
    for (int regime = 1; regime <= regime_count; ++regime) steps.push_back({&calculation, regime});
    return steps;
}

Chain whole_chain(bool with_indicator) {
    Chain chain;
    for (const Calculation& calculation : calculations) {
        if (calculation.name == "indicator" && !with_indicator) continue;
        for (const Step& step : steps_of(calculation)) chain.push_back(step);
    }
    return chain;
}

}  // namespace enginecalc::shell
