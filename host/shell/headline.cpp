/*
 * Selects the figures to tell after a run: a table ties each one to the step that computes it, and
 * those whose step was in the chain are read from the project's store and formatted, in the order
 * of the table.
 */
#include "host/shell/headline.hpp"

#include "kit/workfile/store.hpp"
#include "platform/format.hpp"

namespace enginecalc::shell {
namespace {

struct Figure {
    std::string_view command;  ///< of the step that computes it
    Identifier id;
    FormatLiteral<float> line;
};

constexpr Figure figures[] = {
    {"techspec", "AB0025", "Рабочий объем ..................... %7.2f л"},
    {"techspec", "AB0016", "Диаметр цилиндра .................. %7.1f мм"},
    {"techspec", "AB0026", "Ход поршня ........................ %7.1f мм"},
    {"techspec", "AB0004", "Номинальная частота вращения ...... %7.0f 1/мин"},
    {"techspec", "AB0019", "Мощность по техническому заданию .. %7.1f кВт"},
    {"thermal 5", "BA0069", "Эффективная мощность .............. %7.1f кВт"},
    {"thermal 5", "BA0079", "Крутящий момент ................... %7.1f Н·м"},
    {"thermal 5", "BA0075", "Удельный расход топлива ........... %7.0f г/(кВт·ч)"},
};

}  // namespace

std::vector<std::string> headline_figures(const Chain& steps, const DataKey& key) {
    Store store(StoreVariant::b, key, File::Mode::read);
    std::vector<std::string> lines;
    for (const Figure& figure : figures) {
        // The whole command has to match: a chain with only regime 1 of `thermal` gives no line
        // for "thermal 5".
        if (std::ranges::find(steps, figure.command, &Step::command) == steps.end()) continue;
        // Converted because the callers print these lines, or draw them in a box, as UTF-8.
        lines.push_back(to_utf8(format(figure.line, store.read(figure.id))));
    }
    return lines;
}

}  // namespace enginecalc::shell
