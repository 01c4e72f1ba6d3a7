// The calculations, in an order in which each finds its inputs written.
#pragma once

#include <algorithm>
#include <string_view>

namespace enginecalc {

enum class Regimes {
    all_at_once,  ///< or none
    one_per_run,  ///< the program takes the regime as its argument, and appends it to its suffix
};

struct Calculation {
    std::string_view name;
    std::string_view suffix;  ///< of its result file
    std::string_view title;   ///< UTF-8
    int exit_code = 0;        ///< of a normal run
    Regimes regimes = Regimes::all_at_once;
};

inline constexpr Calculation calculations[] = {
    {"techspec", "AB", "Техническое задание"},
    {"valvedyn", "ed", "Динамика клапанного механизма"},
    {"valvespring", "ee", "Клапанные пружины"},
    {"thermal", "tep", "Тепловой расчет", 1, Regimes::one_per_run},
    {"indicator", "ind", "Индикаторная диаграмма", 0, Regimes::one_per_run},
    {"speedchar", "vsh", "Скоростная характеристика"},
    {"dynamics", "fors", "Силы в кривошипном механизме", 1},
    {"runtorque", "nab", "Набегающие моменты", 1},
    {"flywheel", "mah", "Маховик", 1},
    {"balance", "urav", "Уравновешивание"},
    {"journalload", "poly", "Нагрузки на шейки вала", 1},
    {"pinbearing", "cd", "Шатунный подшипник"},
    {"mainbearing", "cd1", "Коренной подшипник"},
    {"crankmass", "kmas", "Массы коленчатого вала"},
    {"journalstrength", "shei", "Прочность шеек вала", 1},
    {"webstrength", "shek", "Прочность щек вала"},
    {"pistonmass", "dd", "Массы поршневой группы"},
    {"rodmass", "dh", "Массы шатунной группы"},
    {"rodstrength", "di", "Прочность шатунной группы"},
    {"pistonstrength", "de", "Прочность поршня"},
    {"cooling", "gaa", "Система охлаждения"},
    {"coolpump", "gab", "Жидкостный насос"},
    {"coolair", "gac", "Воздушный тракт и вентилятор"},
    {"oilpump", "fa", "Масляный насос"},
    {"centrifuge", "fc", "Масляная центрифуга"},
};

/// Null if there is none of this name.
constexpr const Calculation* find_calculation(std::string_view name) {
    const auto* found = std::ranges::find(calculations, name, &Calculation::name);
    return found == std::end(calculations) ? nullptr : found;
}

}  // namespace enginecalc
