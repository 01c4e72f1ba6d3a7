// Each regime item of the installed menus, opened in the real viewer, shows the table that its caption names: the
// regime by its number, or, where the file holds tables of the calculated regimes only, the k-th of these.
#include <functional>
#include <numbers>

#include "platform/format.hpp"
#include "tests/apps/resview/resview_fixture.hpp"
#include "tests/support/test_engines.hpp"

namespace enginecalc::test {
namespace {

// One engine with one way of calculating it. A `deviations` of 1 stands for a calculation without
// deviations, `left_out` lists regimes from 1 to 6 that get no calculation, and `indicator`
// decides whether the indicator tables are expected to hold figures.
struct Case {
    TestEngine engine;
    float deviations;  ///< DA0161
    std::vector<int> left_out;
    bool indicator = false;

    // GoogleTest finds this friend by argument-dependent lookup and prints the engine's name for a
    // failing case instead of the bytes of the struct.
    friend void PrintTo(const Case& of, std::ostream* out) { *out << of.engine.name; }
};

constexpr std::string_view regime_captions[] = {
    "Режим 1: минимальная частота", "Режим 2: вторая частота", "Режим 3: максимальный момент",
    "Режим 4: четвертая частота",   "Режим 5: номинальный",    "Режим 6: холостой ход",
};

// Takes 1 to 6, as the array is indexed with `regime - 1`: 5 gives "Режим 5: номинальный". Returns
// a string so that it has the same signature as `by_count` and either can be handed to
// `for_each_item`.
std::string by_number(int regime) {
    return std::string(regime_captions[regime - 1]);
}

std::string by_count(int ordinal) {
    return std::to_string(ordinal) + "-й рассчитанный режим";
}

// An absent table is announced in two ways: the nab and poly menus show this heading, the dynamics
// and working process menus show `no_data`.
constexpr std::string_view not_calculated = "Р А С Ч Е Т  Н Е   П Р О В О Д И Л С Я";
constexpr std::string_view no_data = "Нет данных";

// Calculates the case's engine once per test, before any viewer starts. The expected figures are
// then taken from the same workspace, so a new case needs no numbers of its own.
class RegimeItems : public Resview, public ::testing::WithParamInterface<Case> {
protected:
    RegimeItems() {
        driver.block().has_mouse = false;  // so that the selected item is the raised one
        load_engine(workspace, GetParam().engine);
        // Has to be set before the calculation below, which is to run with it.
        workspace.set("DA0161", GetParam().deviations);
        calculate_leaving_out(workspace, GetParam().left_out, GetParam().indicator);
        // Ascending order makes the k-th entry the k-th calculated regime: leaving out 1, 3 and 6
        // gives {2, 4, 5}.
        for (int regime = 1; regime <= 6; ++regime) {
            if (std::ranges::find(GetParam().left_out, regime) == GetParam().left_out.end())
                calculated.push_back(regime);
        }
    }

    bool has_deviations() const { return GetParam().deviations != 1; }
    bool is_calculated(int regime) const { return std::ranges::find(calculated, regime) != calculated.end(); }

    // Takes 1 to 6. The fifth identifier breaks the pattern of the others, so the list cannot be
    // replaced by a formatted number.
    float speed(int regime) const {
        const Identifier ids[] = {"BA0095", "BA0195", "BA0295", "BA0395", "AB0004", "BA0595"};
        return workspace.get(ids[regime - 1]);
    }

    void save_picture(const std::string& name) const {
        // Keeps the two diesel_v12 cases, which differ in their deviations, from overwriting each
        // other's pictures.
        const std::string variant = has_deviations() ? "-deviations-" : "-";
        driver.picture().save("resview-regime-" + std::string(GetParam().engine.name) + variant + name);
    }

    /// Opens the item that is selected and expects each of `texts` on the screen.
    void expect_item_shows(const std::string& picture, std::initializer_list<std::string> texts) {
        // The picture is saved before the checks, so a failure has one to look at. The item stays
        // open; the caller has to press the escapes that lead back.
        driver.press(Key::enter);
        save_picture(picture);
        for (const std::string& text : texts) EXPECT_TRUE(driver.shows(text)) << picture << ": " << text;
    }

    /// Runs `open_and_check` on each of the six items of the open panel, whose captions `caption` gives, from the
    /// first; then closes the panel.
    void for_each_item(const std::string& panel, std::string (*caption)(int),
                       const std::function<void(int)>& open_and_check) {
        save_picture(panel + "-panel");
        for (int item = 1; item <= 6; ++item) {
            SCOPED_TRACE(caption(item));
            EXPECT_TRUE(driver.is_raised(caption(item)));
            // Must come back to this same panel with the same item selected, or the Down that
            // follows and the caption check of the next round go wrong.
            open_and_check(item);
            driver.press(Key::down);
        }
        driver.press(Key::escape);
    }

    std::vector<int> calculated;  ///< the regimes that have a pressure curve, in order
};

TEST_P(RegimeItems, OfDynamicsOpenTheKthCalculatedRegime) {
    start("fors");
    // The items are reached by counting: this Down selects the second one, and the later Downs the
    // third and the fourth, which open panels.
    driver.press(Key::down);
    if (has_deviations()) {
        const float mass = workspace.get_array("MR0001")[0];
        expect_item_shows("fors-masses", {"1 - ый цилиндр", to_utf8(format("mr [кг] │  %7.4f  │", mass))});
    } else {
        expect_item_shows("fors-masses", {std::string(no_data)});
    }
    driver.press({Key::escape, Key::down, Key::enter});
    for_each_item("fors-results", by_count, [&](int ordinal) {
        const std::string name = "fors-results-" + std::to_string(ordinal);
        // With regimes 2, 4 and 5 calculated, items 1 to 3 show these and items 4 to 6 have no
        // data. `std::ssize` is signed, like `ordinal`.
        if (ordinal <= std::ssize(calculated)) {
            // Turns revolutions per minute into radians per second: 3000 gives about 314.2.
            const double omega = speed(calculated[ordinal - 1]) * std::numbers::pi / 30;
            expect_item_shows(name, {to_utf8(format("wн [рад/с] │ %8.1f  │", omega))});
        } else {
            expect_item_shows(name, {std::string(no_data)});
        }
        driver.press(Key::escape);
    });
    driver.press({Key::down, Key::enter});
    for_each_item("fors-cylinders", by_count, [&](int ordinal) {
        const std::string name = "fors-cylinders-" + std::to_string(ordinal);
        // The tables by cylinder exist just for a calculation with deviations; without them all
        // six items report no data.
        if (has_deviations() && ordinal <= std::ssize(calculated)) {
            // Regime 4 gives the identifier "KR0401". The stored value is multiplied by 1000 to
            // match a table in newtons.
            const Identifier total(format("KR0%d01", calculated[ordinal - 1]));
            const std::string row = to_utf8(format("Kr [Н] │%9.1f  │", workspace.get_array(total)[0] * 1000.0));
            expect_item_shows(name, {"Расчет с учетом нарушений технологии", row});
        } else {
            expect_item_shows(name, {std::string(no_data)});
        }
        driver.press(Key::escape);
    });
    driver.press(Key::escape);
    EXPECT_EQ(driver.exit_code(), 0);
}

TEST_P(RegimeItems, OfTorquesAndLoadsOpenTheRegimeByItsNumber) {
    for (const std::string menu : {"nab", "poly"}) {
        SCOPED_TRACE(menu);
        start(menu);
        driver.press({Key::down, Key::enter});
        for_each_item(menu, by_number, [&](int regime) {
            const std::string name = menu + '-' + std::to_string(regime);
            if (is_calculated(regime)) {
                // This table cuts the fraction off, so 2249.6 is expected as 2249, whereas the
                // working process tables below round it to 2250.
                const int shown = static_cast<int>(speed(regime));
                expect_item_shows(name, {to_utf8(format("n [1/мин] │  %7d  │", shown))});
            } else if (menu == "poly") {
                // The poly notice also names the regime, which shows that the right item was
                // opened; the nab notice is checked for its heading alone.
                expect_item_shows(name, {std::string(not_calculated), to_utf8(format("КВ, %d-й режим", regime))});
            } else {
                expect_item_shows(name, {std::string(not_calculated)});
            }
            driver.press(Key::escape);
        });
        driver.press(Key::escape);
        EXPECT_EQ(driver.exit_code(), 0);
    }
}

// Each opens a viewer of its own, on the file of its regime.
TEST_P(RegimeItems, OfTheWorkingProcessOpenTheRegimeByItsNumber) {
    start("results");
    driver.press({Key::enter, Key::down, Key::enter});
    for_each_item("thermal", by_number, [&](int regime) {
        const std::string name = "thermal-" + std::to_string(regime);
        // These two Enters and the one in `expect_item_shows` go three levels down, which the
        // three escapes below undo. An indicator item is one level shallower and takes two.
        driver.press({Key::enter, Key::enter});
        if (is_calculated(regime)) {
            expect_item_shows(name, {to_utf8(format("nн [об/мин] │  %6.0f   │", speed(regime)))});
        } else {
            expect_item_shows(name, {std::string(no_data)});
        }
        driver.press(Key::escape, 3);
    });
    driver.press({Key::down, Key::enter});
    for_each_item("indicator", by_number, [&](int regime) {
        const std::string name = "indicator-" + std::to_string(regime);
        driver.press(Key::enter);
        // Both conditions are needed: without the indicator calculation even a calculated regime
        // has no table here.
        if (GetParam().indicator && is_calculated(regime)) {
            expect_item_shows(name, {to_utf8(format("n [1/мин] │  %6.0f   │", speed(regime)))});
        } else {
            expect_item_shows(name, {std::string(no_data)});
        }
        driver.press(Key::escape, 2);
    });
    // One escape closes the panel of the working process, the other ends the viewer.
    driver.press(Key::escape, 2);
    EXPECT_EQ(driver.exit_code(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegimeItems,
                         ::testing::Values(Case{petrol_single, 2, {1, 3, 6}, true}, Case{diesel_i4, 1, {1, 3, 6}},
                                           Case{diesel_v8, 2, {2}}, Case{diesel_v12, 1, {6}},
                                           Case{diesel_v12, 2, {1, 2}}),
                         [](const auto& test) {
                             // GoogleTest allows no dashes in test names and requires them to be
                             // unique. The first regime left out is part of the name, so
                             // `left_out` may not be empty, and two cases of one engine must
                             // differ in it or in having deviations.
                             std::string name(test.param.engine.name);
                             std::erase(name, '-');
                             return name + (test.param.deviations != 1 ? "WithDeviations" : "") + "Without" +
                                    std::to_string(test.param.left_out.front());
                         });

// Ctrl-F1 on an item, and on the first item of the panel that it opens.
TEST_F(Resview, TheHelpOfARegimeItemDescribesItsMenu) {
    driver.block().has_mouse = false;
    struct Item {
        std::string menu;
        // How many times Down is pressed from the first item; 0 stays on it.
        int place;
        bool opens_panel;
        std::string words;  ///< of its topic
    };
    const Item items[] = {
        {"fors", 0, false, "Приведенные массы и крайние значения"}, {"fors", 1, false, "Эти таблицы выводятся"},
        {"fors", 2, true, "Динамический расчет выводит таблицы"},   {"fors", 3, true, "Эти таблицы выводятся"},
        {"nab", 1, true, "Здесь своя таблица для каждого"},         {"poly", 1, true, "Здесь своя таблица для каждого"},
    };
    for (const auto& [menu, place, opens_panel, words] : items) {
        const std::string name = menu + '-' + std::to_string(place);
        SCOPED_TRACE(name);
        start(menu);
        driver.press(Key::down, place);
        driver.press(Key::ctrl_f1);
        EXPECT_TRUE(driver.shows(words));
        driver.picture().save("resview-regime-help-" + name);
        driver.press(Key::escape);
        if (opens_panel) {
            driver.press({Key::enter, Key::ctrl_f1});
            EXPECT_TRUE(driver.shows(words));
            // One escape for the help and one for the panel; the escape after the block then ends
            // the viewer.
            driver.press(Key::escape, 2);
        }
        driver.press(Key::escape);
        EXPECT_EQ(driver.exit_code(), 0);
    }
}

}  // namespace
}  // namespace enginecalc::test
