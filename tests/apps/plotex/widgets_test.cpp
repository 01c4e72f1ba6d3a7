// The rules of fields, focus and input, seen through the real program.
#include "apps/plotex/diagram_file.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::plotex {
namespace {

using namespace test;
using enum Key;

class Widgets : public ::testing::Test {
protected:
    /// Starts on a stored diagram that has no data, and opens the menu.
    void open_menu(const MyDiagram& diagram = {.Number = 1}) {
        ASSERT_FALSE(WriteDiagram(diagram));
        driver.start("plotex", {"/mVGA", "/n1"});
        driver.press({escape, f10});
    }

    /// From the menu.
    MyDiagram saved() {
        driver.click_on("Запись");
        MyDiagram diagram;
        EXPECT_FALSE(ReadDiagram(diagram, 1));
        return diagram;
    }

    Workspace workspace;
    ScreenDriver driver;
};

TEST_F(Widgets, TheFirstCharacterReplacesAFieldEvenAfterAnErasure) {
    open_menu({.Number = 1, .Name = "12", .TopHeader = "34", .BotHeader = "56"});
    driver.press({down, enter, backspace, character_key('x'), character_key('y'), down, del, down, down, enter});
    driver.press({enter, character_key('z'), escape});  // once more, but not accepted

    const MyDiagram diagram = saved();
    EXPECT_EQ(diagram.Name, "xy");
    EXPECT_EQ(diagram.TopHeader, "3");
    EXPECT_EQ(diagram.BotHeader, "56");
}

TEST_F(Widgets, KeysTypedAheadOfAClickReachTheirField) {
    open_menu();
    driver.press({down, enter});
    for (char character : {'a', 'b'}) driver.block().keys.push(character_key(character));
    driver.click({250, 290});  // the dialog's "Запись"
    EXPECT_EQ(saved().Name, "ab");
}

TEST_F(Widgets, AHeldButtonClicksOnceAndBothButtonsCountAsTheLeft) {
    open_menu();
    driver.press(enter);
    const Point plus{265, 92};
    driver.set_mouse({plus, left_button | right_button});
    driver.set_mouse({{plus.x + 1, plus.y}, left_button});
    driver.set_mouse({plus});
    EXPECT_TRUE(driver.shows("Внешняя скоростная характеристика"));
    driver.type("---");
    EXPECT_FALSE(driver.shows("Неверный номер диаграммы."));
}

TEST_F(Widgets, TheFocusGoesRoundTheEndsAndAlongColumns) {
    const std::pair<std::vector<Key>, Colour> cases[] = {
        {{left, left, enter}, Colour::white},       // over "Отмена"; the help key outside the window is no stop
        {{right, up, down, enter}, Colour::black},  // past the help key's place to the first swatch
        {{right, down, down, down, down, up, enter}, Colour::light_red},  // "Отмена" leads to the first column
        {{tab, tab, down, enter}, Colour::brown},
        {{tab, escape}, Colour::brown},  // stays as it was
    };
    open_menu();
    for (const auto& [keys, colour] : cases) {
        driver.click_on("Цвет");
        driver.press(enter);
        for (Key key : keys) driver.press(key);
        driver.press(escape);
        EXPECT_EQ(saved().FieldColor, colour);
    }
}

TEST_F(Widgets, ALimitShowsDecimalsByItsSizeAndAnEmptyOneIsFree) {
    MyDiagram diagram{.Number = 1};
    diagram.axes[0] = {.IsMin = true, .IsMax = true, .Min = 0.0005, .Max = 1500};
    diagram.axes[1] = {.IsMin = true, .IsMax = true, .Min = 0.25, .Max = 12.5};
    open_menu(diagram);
    driver.press({down, down, down, enter, enter});
    EXPECT_TRUE(driver.shows("0.000500") && driver.shows("1500") && !driver.shows("1500."));
    driver.press({escape, down, enter});
    EXPECT_TRUE(driver.shows("0.250") && driver.shows("12.50"));
    driver.press(backspace, 5);
    driver.press({up, up, enter, escape});  // round the top of the column to "Отмена" and up to "Запись"

    const Axis axis = saved().axes[1];
    EXPECT_FALSE(axis.IsMin);
    EXPECT_TRUE(axis.IsMax);
    EXPECT_EQ(axis.Max, 12.5);
}

}  // namespace
}  // namespace enginecalc::plotex
