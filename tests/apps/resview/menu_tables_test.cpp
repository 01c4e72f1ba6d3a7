// Every item of every installed menu leads to the table that its captions name, whatever layout the inputs give the
// result files: with and without deviations of the masses, with studies, with a regime left out, in-line and V.
#include <cmath>
#include <numbers>

#include "kit/workfile/data_key.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"
#include "tests/support/test_engines.hpp"
#include "ui/kit/menu_file.hpp"
#include "ui/kit/result_table.hpp"

namespace enginecalc::test {
namespace {

/// A table of a result file, in UTF-8.
struct Written {
    std::string title;  ///< the header's lines above its first rule
    std::string text;
};

std::vector<Written> written_tables(std::string_view file) {
    std::vector<Written> tables;
    bool in_title = false;
    for (std::string_view line : split_lines(file)) {
        const std::string utf8 = to_utf8(line);
        if (line.starts_with(U'┌'_cp)) tables.emplace_back(), in_title = true;
        if (tables.empty()) continue;
        if (line.starts_with(U'├'_cp)) in_title = false;
        if (in_title) tables.back().title += utf8;
        tables.back().text += utf8 + '\n';
    }
    return tables;
}

/// The number in a caption such as "2-й рассчитанный режим", "Режим 3: максимальный момент" or "Цилиндр 11".
int ordinal(std::string_view caption) {
    return leading_integer(caption.substr(caption.find_first_of("0123456789")));
}

/// The `number`-th table (from 1) whose title holds `title`; -1 if there are fewer.
int nth_titled(const std::vector<Written>& tables, int number, std::string_view title) {
    for (int index = 0; index < std::ssize(tables); ++index) {
        if (tables[index].title.find(title) != std::string::npos && --number == 0) return index;
    }
    return -1;
}

/// An item of a menu, with the captions of the items chosen on the way to it, in UTF-8.
struct Item {
    std::vector<std::string> captions;
    const MenuRecord* record;
    int place;       ///< among the items of its panel
    int neighbours;  ///< items of its panel
};

void collect(const MenuFile& menu, const MenuRecord& panel, std::vector<std::string> captions,
             std::vector<Item>& items) {
    for (int place = 0; place < panel.item_count(); ++place) {
        std::vector<std::string> path = captions;
        path.push_back(std::string(trimmed(to_utf8(panel.names[place]))));
        const MenuRecord& record = *menu.records_under(panel, place).at(0);
        if (record.keyword == Keyword::menu) collect(menu, record, path, items);
        if (record.keyword == Keyword::vyvd) items.push_back({path, &record, place, panel.item_count()});
    }
}

constexpr std::pair<std::string_view, std::string_view> cycle_tables[] = {
    {"Исходные данные", "исходные данные"},
    {"Рабочее тело", "рабочего тела"},
    {"Впуск", "впуска"},
    {"Сжатие", "сжатия"},
    {"Сгорание", "сгорания"},
    {"Расширение", "расширения"},
    {"Параметры цикла", "Параметры цикла"},
    {"Тепловой баланс", "Тепловой баланс"},
};

/// A thermal table: the variant's tables follow the input table that names the variant.
int cycle_table(const std::vector<Written>& tables, const std::vector<std::string>& captions) {
    const std::string variant = captions.front() == "Базовый вариант"
                                    ? "Базовый вариант"
                                    : to_utf8(format("Расчет %2d цилиндра", ordinal(captions[1])));
    const auto table =
        std::ranges::find(cycle_tables, captions.back(), &std::pair<std::string_view, std::string_view>::first);
    if (table == std::end(cycle_tables)) return -2;
    for (int first = 0; first < std::ssize(tables); ++first) {
        if (tables[first].text.find(variant) == std::string::npos) continue;
        for (int index = first; index < std::min<int>(first + 8, tables.size()); ++index) {
            if (tables[index].title.find(table->second) != std::string::npos) return index;
        }
    }
    return -1;
}

/// Where dynamics writes them: the input box; the masses with deviations if there are deviations; then, for each
/// calculated regime, its results and, if there are deviations, its centrifugal forces per cylinder.
int forces_table(const std::vector<Written>& tables, const std::vector<std::string>& captions) {
    const auto deviations_after = [&](int index) {
        return index >= 0 && index + 1 < std::ssize(tables) &&
                       tables[index + 1].title.find("нарушений технологии") != std::string::npos
                   ? index + 1
                   : -1;
    };
    const auto results = [&](int regime) { return nth_titled(tables, regime, "результаты расчета"); };
    if (captions == std::vector<std::string>{"Исходные данные"}) return 0;
    if (captions == std::vector<std::string>{"Массы с отклонениями"}) return deviations_after(0);
    if (captions.size() != 2 || !captions[1].ends_with("-й рассчитанный режим")) return -2;
    if (captions[0] == "Результаты по режимам") return results(ordinal(captions[1]));
    if (captions[0] == "Цилиндры с отклонениями") return deviations_after(results(ordinal(captions[1])));
    return -2;
}

/// What is known of each regime from the stored values.
struct Regime {
    float speed;      ///< 1/min
    bool has_forces;  ///< and so a table of its torques and loads
};

std::vector<Regime> regimes_of(const Workspace& workspace) {
    std::vector<Regime> regimes;
    const Identifier speed_ids[] = {"BA0095", "BA0195", "BA0295", "BA0395", "AB0004", "BA0595"};
    for (int regime = 1; regime <= 6; ++regime) {
        const std::vector<float> forces = workspace.get_array(Identifier(format("T00%d01", regime)));
        regimes.push_back({workspace.get(speed_ids[regime - 1]), forces[0] != 0 || forces[9] != 0 || forces[13] != 0});
    }
    return regimes;
}

/// runtorque and journalload: the table of a regime by its number, which prints its speed, or says that it was not
/// calculated.
int regime_table(std::string_view suffix, const std::vector<Written>& tables, const std::vector<Regime>& regimes,
                 const std::vector<std::string>& captions) {
    if (captions == std::vector<std::string>{"Исходные данные"}) return 0;
    if (captions.size() != 2 || captions[0] != "Результаты по режимам" || !captions[1].starts_with("Режим ")) return -2;
    const int number = ordinal(captions[1]);
    const Regime& regime = regimes.at(number - 1);
    const std::string mark = regime.has_forces ? to_utf8(format("n [1/мин] │  %7d  │", static_cast<int>(regime.speed)))
                             : suffix == "poly" ? to_utf8(format("Расчет нагрузок на шейки КВ, %d-й режим", number))
                                                : "Расчет набегающих моментов на шейки КВ";
    const auto has_mark = [&](const Written& table) { return table.text.find(mark) != std::string::npos; };
    // Only journalload numbers the box of a regime that was not calculated.
    const auto not_calculated = 6 - std::ranges::count_if(regimes, &Regime::has_forces);
    EXPECT_EQ(std::ranges::count_if(tables, has_mark), regime.has_forces || suffix == "poly" ? 1 : not_calculated);
    const auto in_place = number < std::ssize(tables) && has_mark(tables[number]);
    return in_place ? number : -1;
}

/// The table, from 0, that the captions of an item name in a file of these tables; -1 if the file has none such.
int named_table(std::string_view suffix, const Item& item, const std::vector<Written>& tables,
                const std::vector<Regime>& regimes) {
    const std::vector<std::string>& captions = item.captions;
    if (tables.empty()) return -1;
    if (suffix == "fors") return forces_table(tables, captions);
    if (suffix.starts_with("tep")) return cycle_table(tables, captions);
    if (suffix == "nab" || suffix == "poly") return regime_table(suffix, tables, regimes, captions);
    // The other files always hold the same tables, in the order of the items.
    EXPECT_EQ(std::ssize(tables), item.neighbours) << suffix;
    return item.place;
}

/// The speed of each regime that has a pressure curve, in the order of the regimes.
std::vector<float> calculated_speeds(const Workspace& workspace) {
    std::vector<float> speeds;
    const Identifier speed_ids[] = {"BA0095", "BA0195", "BA0295", "BA0395", "AB0004", "BA0595"};
    for (int regime = 1; regime <= 6; ++regime) {
        const std::vector<float> curve = workspace.get_array(Identifier(format("PIN%d00", regime)));
        if (curve[0] != 0 || curve[9] != 0 || curve[13] != 0) speeds.push_back(workspace.get(speed_ids[regime - 1]));
    }
    return speeds;
}

void expect_every_item_names_its_table(const Workspace& workspace) {
    int checked = 0;
    for (const std::string& name : list_directory("menu")) {
        const MenuFile menu = read_menu_file("menu/" + name, MenuDialect::viewer);
        const std::string suffix = menu.result_template.substr(11, menu.result_template.size() - 15);
        const std::string file = read_file(DataKey::current().result_file(suffix)).value_or("");
        const std::vector<Written> tables = written_tables(file);
        std::vector<Item> items;
        collect(menu, menu.root(), {}, items);
        for (const Item& item : items) {
            SCOPED_TRACE(name + ": " + item.captions.back() + " in " + item.captions.front());
            const int expected = named_table(suffix, item, tables, regimes_of(workspace));
            ASSERT_NE(expected, -2) << "an item that the test does not know";
            const int shown = find_table(file, item.record->shift_x, item.record->table_title());
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(read_result_table(file, shown, DoubleRule::closes_table).has_value(), expected >= 0);
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_THAT(crooked_rows(), ::testing::IsEmpty());

    // Each results box of dynamics is that of the regime that its place counts.
    const std::vector<Written> forces = written_tables(read_file(DataKey::current().result_file("fors")).value_or(""));
    const std::vector<float> speeds = calculated_speeds(workspace);
    for (int regime = 1; regime <= 6; ++regime) {
        const int index = nth_titled(forces, regime, "результаты расчета");
        ASSERT_EQ(index >= 0, regime <= std::ssize(speeds)) << regime;
        if (index < 0) continue;
        const double omega = speeds[regime - 1] * std::numbers::pi / 30;
        const std::string cell = "│ " + format("%8.1f", omega) + "  │";
        EXPECT_NE(forces[index].text.find(cell), std::string::npos) << regime << ": " << cell;
    }
}

/// Regimes without a pressure curve have no tables in dynamics.
void leave_out_regimes(const Workspace& workspace, std::initializer_list<int> regimes) {
    for (int regime : regimes) workspace.set_array(Identifier(format("PIN%d00", regime)), std::vector<float>(720));
    workspace.calculate({"dynamics", "runtorque", "flywheel", "balance", "journalload"});
}

TEST(MenuTables, InLineEngineWithoutDeviationsAndARegimeLeftOut) {
    Workspace workspace;
    ASSERT_EQ(workspace.run("enginecalc", {"calc", "--indicator"}).exit_code, 0);
    leave_out_regimes(workspace, {2});
    expect_every_item_names_its_table(workspace);
}

TEST(MenuTables, InLineEngineWithDeviationsStudiesAndRegimesLeftOut) {
    Workspace workspace;
    workspace.set("DA0161", 2);
    workspace.calculate_all();
    workspace.set("EPS001", 2);
    workspace.calculate({"thermal 5"});
    leave_out_regimes(workspace, {1, 4});
    expect_every_item_names_its_table(workspace);
}

TEST(MenuTables, VeeEngineWithDeviationsAndAStudy) {
    Workspace workspace;
    workspace.load_engine("diesel-v8");
    workspace.set("DA0161", 2);
    workspace.calculate_all();
    workspace.set("ALF001", 2);
    workspace.calculate({"thermal 3"});
    expect_every_item_names_its_table(workspace);
}

// Regimes that never had a pressure curve: dynamics writes no table of them, runtorque and journalload a box each that
// says so.
TEST(MenuTables, EnginesFromFiftyCubicCentimetresToFiftyLitresWithRegimesNeverCalculated) {
    struct Case {
        TestEngine engine;
        float deviations;  ///< DA0161
        std::vector<int> left_out;
    };
    const Case cases[] = {{petrol_single, 2, {1, 3, 6}},
                          {diesel_i4, 1, {1, 3, 6}},
                          {diesel_v8, 2, {2}},
                          {diesel_v12, 1, {6}},
                          {diesel_v12, 2, {1, 2}}};
    for (const auto& [engine, deviations, left_out] : cases) {
        SCOPED_TRACE(engine.name);
        Workspace workspace;
        load_engine(workspace, engine);
        workspace.set("DA0161", deviations);
        calculate_leaving_out(workspace, left_out);
        expect_every_item_names_its_table(workspace);
    }
}

// The default engine's cylinder, with the power to match.
TEST(MenuTables, OneAndTwelveCylinders) {
    for (const auto& [cylinders, layout] : {std::pair{1, 1}, std::pair{12, 2}}) {
        SCOPED_TRACE(cylinders);
        Workspace workspace;
        const float power = workspace.get("AB0002") * cylinders / 4;
        workspace.set({{"AB0015", cylinders}, {"AA0002", layout}, {"AB0002", power}, {"DA0161", 2}, {"EPS001", 2}});
        workspace.calculate_all();
        leave_out_regimes(workspace, {6});
        expect_every_item_names_its_table(workspace);
    }
}

}  // namespace
}  // namespace enginecalc::test
