/*
 * Builds a fixed tree of five subject groups. Their tables pair a caption with a pattern string of
 * input identifiers, and three calculations of the first group are split again by regime. The tree
 * carries no labels or values: `labelled_inputs` reads the labels separately, and the two are
 * joined by identifier when `make_sheet` turns a table into rows. Both public functions build
 * their result afresh at each call and return it by value, so callers share no state here.
 */
#include "host/shell/input_groups.hpp"

#include "calc/frame/families.hpp"
#include "platform/paths.hpp"

namespace enginecalc::shell {
namespace {

// Leaves `patterns` empty. A node made here has only parts, while the tables listed below have
// patterns and no parts.
InputGroup group(std::string caption, std::vector<InputGroup> parts) {
    return {.caption = std::move(caption), .parts = std::move(parts)};
}

// The common table comes first, then one table for each regime from 1 to `regime_count`.
// `patterns_of` gets the regime's number, not its digit in identifiers, and converts it itself
// where needed.
InputGroup by_regime(std::string caption, std::string common, std::string (*patterns_of)(int regime)) {
    std::vector<InputGroup> tables{{"Общие данные", std::move(common)}};
    for (int regime = 1; regime <= regime_count; ++regime) {
        tables.push_back({"Режим " + std::to_string(regime), patterns_of(regime)});
    }
    return group(std::move(caption), std::move(tables));
}

// The rated regime takes its operating point from identifiers of its own; another regime takes it
// from a block numbered one lower, so regime 3, if not the rated one, gets "BA02{95..98}".
std::string thermal_inputs(int regime) {
    const std::string operating_point =
        regime == rated_regime ? "AB00{04,09,10,13}" : format("BA0%d{95..98}", regime - 1);
    // Three numberings meet in this string: `regime - 1` inside the operating point,
    // `regime_digit` after "BA0", and the plain regime after "BAN". The arguments must stay in the
    // order of the placeholders.
    return format("%s BA0%d{06..08} BAN%d{00..10} BA0%d{35,63,44,45,47}", operating_point, regime_digit(regime), regime,
                  regime_digit(regime));
}

// Both prefixes take the digit from `regime_digit`, unlike `study_inputs`.
std::string indicator_inputs(int regime) {
    const int digit = regime_digit(regime);
    return format("BA0%d{47,61,11,14} BC0%d{01..08,11,16,19}", digit, digit);
}

// The plain regime number goes in here: regime 2 gives "PRO20{1,2} ALF2{00..11}", which stands for
// PRO201, PRO202 and ALF200 to ALF211.
std::string study_inputs(int regime) {
    return format("PRO%d0{1,2} ALF%d{00..11}", regime, regime);
}

// A sheet's rows follow the order in which `expand_patterns` returns the identifiers, so
// reordering a pattern such as "ALF00{1,3,4,2}" can reorder the table on the screen and in print.
InputGroup working_process() {
    return group(
        "Рабочий процесс",
        {
            {"Техническое задание", "AA000{1,2} AB00{01..18} AA000{4,5,8}"},
            by_regime("Тепловой расчет", "BC0015 AB0033 BA00{01..03,05,18,19,92} EA00{12..17}", thermal_inputs),
            by_regime("Индикаторная диаграмма", "BA0015 BC001{4,5}", indicator_inputs),
            {"Скоростная характеристика", "BA0{0..3}95 AB0004 BA0595 BB00{22..25}"},
            by_regime("Исследования", "EPS00{1..3} EPS1{00..11} ALF00{1,3,4,2} ISL001", study_inputs),
        });
}

InputGroup crank_train() {
    return group("Динамика",
                 {
                     {"Силы в механизме", "BC001{4,5} DA01{27..29,55} DA01{43..53}"},
                     {"Разброс масс", "DA0161 DT00{13,20,40} DT00{01..12,21..32,41..52}"},
                     {"Маховик", "DZ0545 DA01{56,57}"},
                     {"Уравновешивание", "DA0154 DA0200 HA00{03,10} DK0015 HB0031 HU0003 HA0002 HM000{2..9}"},
                     {"Противовесы", "HU000{1,2,7} HU00{90..97} HU00{11..22,31..42,51..62,71..82}"},
                     {"Уравновешивающие валы", "HU01{00..06,10..16}"},
                     {"Нагрузки на шейки вала", "RIZM{SS,KS}"},
                 });
}

// Braces may mix ranges with single numbers: "DD00{01..45,71}" names 46 inputs.
InputGroup strength() {
    return group("Массы и прочность", {
                                          {"Массы коленчатого вала", "HA000{4..9} HB00{01..32}"},
                                          {"Прочность шеек и щек", "HM0001 HP00{01..27}"},
                                          {"Массы поршневой группы", "DD00{01..45,71}"},
                                          {"Массы шатунной группы", "DA0001 DG0003 DH00{01..28,42}"},
                                          {"Прочность шатунной группы", "DA000{4..7} DI00{01..36}"},
                                          {"Прочность поршня", "DE00{05..10}"},
                                      });
}

// CD0040 and CD0041 stand in both bearing tables. Sheets made from the two hold separate rows for
// them, each with its own mark.
InputGroup systems() {
    return group("Смазка и охлаждение", {
                                            {"Шатунный подшипник", "CD00{40,41,00..06,27,29,30}"},
                                            {"Коренной подшипник", "CD00{40,41} CD01{01,02,06,27,29,30}"},
                                            {"Масляный насос", "CD000{3,4} FA000{1..8}"},
                                            {"Масляная центрифуга", "FC000{1..9}"},
                                            {"Радиатор", "GAA0{00..24}"},
                                            {"Жидкостный насос", "GAB0{01..15}"},
                                            {"Вентилятор", "GAC00{1..7}"},
                                        });
}

// The ED00 numbers run on from 01 to 97 through the first four tables without a gap, so moving a
// boundary means changing two patterns. EA0012 to EA0017 are entered with the thermal calculation.
InputGroup valve_train() {
    return group("Газораспределение", {
                                          {"Схема привода", "EA00{01..11} ED00{01..13}"},
                                          {"Клапан с пружинами", "ED00{14..41}"},
                                          {"Коромысло", "ED00{42..75}"},
                                          {"Штанга и толкатель", "ED00{76..97}"},
                                          {"Клапанные пружины", "EE00{03..17}"},
                                      });
}

}  // namespace

// Reads the installed file at each call, not the copy in the workspace, so editing that copy does
// not change the labels.
std::vector<Assignment> labelled_inputs() {
    return read_input_file(installed_data_directory() + "/engines/diesel-i4.txt");
}

std::vector<InputGroup> input_groups() {
    return {working_process(), crank_train(), strength(), systems(), valve_train()};
}

}  // namespace enginecalc::shell
