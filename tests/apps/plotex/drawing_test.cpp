/*
 * Follows a diagram from its stored record to its pixels. The first tests take the parts alone:
 * record layout, diagram file, axis scaling and the search for a column in a table. The `Drawing`
 * tests then name series, let `Show` find, cache, scale and draw them on a private screen, and
 * look for the curve's or label's colour at computed places. An empty optional from `Show`,
 * `ReadDiagram` or `WriteDiagram` means success, otherwise it holds the message.
 */
#include "apps/plotex/drawing.hpp"

#include <cmath>

#include "apps/plotex/scaling.hpp"
#include "platform/bytes.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"
#include "tests/support/picture.hpp"
#include "tests/support/test_engines.hpp"

namespace enginecalc::plotex {
namespace {

using namespace test;
using ::testing::ElementsAre;

TEST(DiagramRecord, HasItsFieldsAtTheirOffsets) {
    MyDiagram diagram{.Number = 7, .Name = "name", .BotHeaderColor = Colour::red, .margins = {1, 2, 3, 4}};
    // The last element of each array is filled, since a wrong size of an earlier element would
    // shift it.
    diagram.series[4] = {"PIN500", 2, true, -1, 9};
    diagram.axes[4] = {.IsMax = true, .Max = 2.5, .MinPer = 40, .Scale = 1, .Last = 6, .Delta = 0.5};
    diagram.Metka[4].AddChar('p');
    const std::string record = encode_diagram(diagram);
    ASSERT_EQ(record.size(), 2027);

    // The checks below name byte offsets. The record keeps like fields together, not the fields of
    // one series: the smallest value of the fifth series lies at 373 and its largest at 413, five
    // doubles of 8 bytes further.
    const auto at = [&](int offset) { return ByteReader(std::string_view(record).substr(offset)); };
    for (const auto& [offset, word] :
         {std::pair{0, 7}, {43, 7}, {129, 4}, {239, 40}, {294, 100}, {439, 6}, {495, 4}, {1723, 8}, {2025, 1}}) {
        EXPECT_EQ(at(offset).take<std::int16_t>(), word) << offset;
    }
    for (const auto& [offset, byte] : {std::pair{135, 1}, {175, 2}, {245, 1}, {300, 1}, {1721, int{'p'}}}) {
        EXPECT_EQ(record[offset], byte) << offset;
    }
    for (const auto& [offset, real] : {std::pair{278, 2.5}, {373, -1.0}, {413, 9.0}, {473, 0.5}}) {
        EXPECT_EQ(at(offset).take<double>(), real) << offset;
    }
    EXPECT_STREQ(&record[2], "name");
    EXPECT_STREQ(&record[164], "PIN500");
    // Compared as bytes, so a field lost in decoding shows even if it has no check above.
    EXPECT_EQ(encode_diagram(decode_diagram(record)), record);
}

TEST(DiagramFile, ASaveReplacesItsOwnRecordOrATornTail) {
    const Workspace workspace;
    remove_file(diagram_file);
    MyDiagram diagram{.Name = "kept"};
    EXPECT_EQ(WriteDiagram(diagram), "Неверный номер диаграммы."_cp);
    // The read fails, yet it leaves number 5 in the diagram and keeps its name. That number is
    // what lets the next write succeed.
    EXPECT_EQ(ReadDiagram(diagram, 5), "Ошибка открытия файла конфигурации."_cp);
    EXPECT_FALSE(WriteDiagram(diagram));

    // A tail shorter than a record. The first save of number 2 has to take its place and the
    // second save the place of the first, which leaves two records: 5 and 2.
    replace_file(diagram_file, read_required_file(diagram_file) + "torn");
    for (const char* name : {"first", "second"}) EXPECT_FALSE(WriteDiagram({.Number = 2, .Name = name}));
    EXPECT_EQ(read_required_file(diagram_file).size(), 2 * record_size);
    // Number 3 was never saved: reading it succeeds and gives an empty diagram with that number.
    for (const auto& [number, name] : {std::pair{5, "kept"}, {2, "second"}, {3, ""}}) {
        EXPECT_FALSE(ReadDiagram(diagram, number));
        EXPECT_EQ(diagram.Name, name);
        EXPECT_EQ(diagram.Number, number);
    }
}

TEST(Scaling, FindsARoundAxisForAnyData) {
    struct Case {
        int index;
        Axis axis;
        double smallest, largest;
        std::string ticks;
    };
    // Limits given in the wrong order are swapped and the data ignored: 0.3 and -0.3 over data
    // from 5 to 6 give -0.3 to 0.3. Equal limits, or data that are all 0, are widened to a range
    // around the value. With little height an axis has few steps: 1 to 3 fits between 0 and 4,
    // while -1 to 3 needs -4, 0 and 4. The last row leads to limits of 5e38, beyond the range of a
    // float.
    const Case cases[] = {
        {0, {}, 0, 719, "0 100 200 300 400 500 600 700 800"},
        {0, {.Scale = 1}, 0, 719, "0 90 180 270 360 450 540 630 720"},
        {0, {.IsMin = true, .IsMax = true, .Min = 0.3, .Max = -0.3}, 5, 6, "-0.3 -0.2 -0.1 0.0 0.1 0.2 0.3"},
        {0, {.IsMin = true, .IsMax = true, .Min = 10, .Max = 10}, 5, 6, "8.8 9.2 9.6 10.0 10.4 10.8 11.2"},
        {1, {}, 0, 3.7, "0 1 2 3 4 5 6 7"},
        {1, {}, 0, 0, "-1.2 -0.8 -0.4 0.0 0.4 0.8 1.2 1.6"},
        {1, {.MinPer = 40, .MaxPer = 45}, 1, 3, "0 4"},
        {1, {.MinPer = 40, .MaxPer = 45}, -1, 3, "-4 0 4"},
        {1, {.MaxPer = 30}, 0, 9e6, "0 5000000 10000000"},
        {1, {.MaxPer = 30}, -3e38, 3e38, "-5e+38 0 5e+38"},
    };
    for (const Case& one : cases) {
        MyDiagram diagram;
        diagram.axes[one.index] = one.axis;
        // One index serves as series and as axis: 0 is the horizontal axis, 1 a vertical one.
        diagram.series[one.index] = {"", one.index, true, one.smallest, one.largest};
        scale_diagram(diagram);
        const Axis& axis = diagram.axes[one.index];
        std::string ticks = tick_text(axis, 0);
        // `Step` counts the intervals, so there is one more tick than that.
        for (int tick = 1; tick <= axis.Step; ++tick) ticks += ' ' + tick_text(axis, tick);
        EXPECT_EQ(ticks, one.ticks);
    }
}

TEST(TableSeries, TheLastColumnUnderAHeaderCellCountsDownToItsLastNumber) {
    // Three traps surround the wanted column. The first table also has "Ne", but the later table
    // wins; the box between them has "Ne" just as part of a longer cell; and the line after the
    // rows holds 1.13 in the same place, below a rule that ends the table. Of -2.5, 0, 40, 0, 0
    // the zeros at the end are dropped and the one between numbers stays.
    const auto found = find_in_table_text(
        "┌─────────────────┐\n│ n │ Ne │ Neн  │\n├───┼────┼──────┤\n│ 1 │ 9  │  8   │\n└───┴────┴──────┘\n"
        "┌─────────────────┐\n│ Мощность Ne [кВт] │ 55 │\n│ Частота n │ 800 │\n└─────────────────┘\n"
        "┌─────────────────┐\n│ n │ Ne │ Me   │\n│   │[кВт]│     │\n├───┼────┼──────┤\n"
        "│ 1 │-2.5│  3   │\n│ 2 │  0 │  3   │\n│ 3 │+4e1│  3   │\n│ 4 │  0 │  3   │\n│ 5 │ 0  │  3   │\n"
        "├───┴────┼──────┤\n│ K  0.25 │ 1.13 │\n└────────┴──────┘\n"_cp,
        "Ne");
    ASSERT_TRUE(found);
    EXPECT_THAT(found->values, ElementsAre(-2.5, 0, 40));
    EXPECT_EQ(found->smallest, -2.5);
    EXPECT_EQ(found->largest, 40);

    // A name must fill a header cell, in the same case: "Мощность" is part of one, and "1" stands
    // below the rule.
    for (const char* name : {"N", "Мощность", "1"}) {
        EXPECT_FALSE(find_in_table_text("│ Мощность Ne │ 55 │\n├─────┼───┤\n│ 1 │ 2 │\n"_cp, name)) << name;
    }
    const auto zeros = find_in_table_text("│ n │ z │\n├───┼───┤\n│ 1 │ 0 │\n│ 2 │ 0 │\n└───┴───┘\n"_cp, "z");
    ASSERT_TRUE(zeros);
    // A column of nothing but zeros keeps its first one, so the series still counts as found.
    EXPECT_THAT(zeros->values, ElementsAre(0));
}

class Drawing : public ::testing::Test {
protected:
    // Gives the second series a colour of its own, by which `curve_passes` knows it.
    Drawing() { diagram.Color[1] = Colour::red; }

    std::optional<std::string> show(std::string x, std::string y) {
        diagram.series[0].VariableName = x;
        diagram.series[1].VariableName = y;
        return show();
    }
    // Draws with the names already in `diagram`. Afterwards `diagram` also holds the scaled axes
    // that the tests read.
    std::optional<std::string> show() { return Show(screen, diagram, {5, 634, 30, 474}, DataKey::current()); }

    /// At shares of the plot's width and height.
    bool curve_passes(double across, double up) const {
        const Area plot = diagram.plot();
        const Units units(screen);
        // `up` counts from the bottom and pixel rows from the top, hence 1 - up.
        const Point at{units.px(plot.sx) + units.px(across * plot.width()),
                       units.py(plot.sy) + units.py((1 - up) * plot.height())};
        return screen.raster.pixel(at) == Colour::red;
    }

    Workspace workspace;
    // Has to be declared before `screen`, which is built on it.
    SharedScreen shared = SharedScreen::create_private();
    Screen screen{shared, GlyphSet::plotter};
    MyDiagram diagram{.Number = 1};
};

TEST_F(Drawing, SkipsWhatIsNotFiniteAndClipsWhatIsFarOutside) {
    workspace.set_array("BB0001", {0, 2, 4, 6, 8, 7});
    // The y axis runs from 1 to 8, which makes sevenths. The NAN at x 2 is skipped, so the line
    // from (0, 1) to (4, 5) passes y 3 there, at 2/7. From x 6 the curve climbs towards 3e38
    // almost upright: it shows at y 7 and is cut off before 8.2. No line may stand at x 7, to
    // which the last point goes back.
    workspace.set_array("BB0002", {1, NAN, 5, 5, 3e38, 1});
    diagram.axes[1] = {.IsMax = true, .Max = 8};
    EXPECT_FALSE(show("BB0001", "BB0002"));
    EXPECT_TRUE(curve_passes(2.0 / 8, 2.0 / 7));
    EXPECT_TRUE(curve_passes(5.0 / 8, 4.0 / 7));
    EXPECT_TRUE(curve_passes(6.0 / 8, 6.0 / 7));
    EXPECT_FALSE(curve_passes(6.0 / 8, 7.2 / 7));
    EXPECT_FALSE(curve_passes(7.0 / 8, 3.0 / 7));

    const std::string cache = read_required_file("graph/data0.dt");
    // A 2-byte count, the largest and the smallest value as doubles, then the six values.
    EXPECT_EQ(cache.size(), 18 + 6 * 8);
    EXPECT_EQ(ByteReader(std::string_view(cache).substr(2)).take<double>(), 8);
}

TEST_F(Drawing, ASeriesThatIsAbsentOrDamagedIsNotFoundAndNotAdded) {
    workspace.set_array("BB0001", {1, 2, 3, 4, 5, 6});
    const std::string values = read_required_file("workfile/demofile.dat");
    // One missing byte at the end is enough to make the file damaged.
    replace_file("workfile/demofile.dat", values.substr(0, values.size() - 1));
    // A project that has lost values holds no series, not even those whose values are still there.
    for (const char* name : {"BB0001", "BB0002", "MOUSE", "MOUSE "})
        EXPECT_EQ(show(name, ""), "Данные не определены."_cp) << name;
    // Still two entries of 18 bytes: the search for BB0002 has not added one.
    EXPECT_EQ(read_required_file("workfile/demofile.cfg").size(), 2 * 18);
}

TEST_F(Drawing, TakesASeriesFromTheProjectsOwnResultTables) {
    replace_file("result/demo1.res", "│ t │ v │\n├───┼───┤\n│ 0 │ 3 │\n│ 8 │ 9 │\n"_cp);
    // Belongs to another key, and must not be taken although it has the same headers.
    replace_file("result/else1.res", "│ t │ v │\n├───┼───┤\n│ 0 │ 1 │\n│ 1 │ 2 │\n"_cp);
    EXPECT_FALSE(show("t", "v"));
    // Half way along, t is 4 and v is 6, which on an axis from 3 to 10 is 3/7 of the height.
    EXPECT_TRUE(curve_passes(4.0 / 8, 3.0 / 7));
}

/// The column of the speed characteristic's table under a header, read as the user reads it.
std::vector<double> speed_characteristic_column(int column) {
    std::vector<double> values;
    const std::string table = read_required_file(DataKey::current().result_file("vsh"));
    for (std::string_view line : split_lines(table)) {
        const std::vector<std::string_view> cells = split_fields(line, U'│'_cp);
        // A row begins and ends with a separator, so ten columns give 12 fields, the first and
        // last of them empty, and columns count from 1. The digit keeps the header rows out.
        if (cells.size() == 12 && !cells[1].empty() && std::isdigit(cells[1][0])) {
            values.push_back(std::stod(std::string(cells[column])));
        }
    }
    return values;
}

std::vector<double> cached(int series) {
    const std::string cache = read_required_file(format("graph/data%d.dt", series));
    ByteReader reader(cache);
    std::vector<double> values(reader.take<std::int16_t>());
    // Passes over the largest and smallest value, which stand between the count and the values.
    reader.take<double>(), reader.take<double>();
    for (double& value : values) value = reader.take<double>();
    return values;
}

// Figures of 1,000 and more give up their decimals in the table, and stay in their column.
TEST_F(Drawing, PowerAndTorqueOfTheSpeedCharacteristicDrawTheNumbersOfTheirTable) {
    struct Case {
        TestEngine engine;
        const char* name;
        int column;
    };
    for (const auto& [engine, name, column] :
         {Case{diesel_i4, "Ne", 6}, {diesel_v12, "Ne", 6}, {diesel_v12, "Me", 7}}) {
        SCOPED_TRACE(std::string(engine.name) + ' ' + name);
        load_engine(workspace, engine);
        workspace.calculate_all();
        const std::vector<double> speeds = speed_characteristic_column(1);
        const std::vector<double> values = speed_characteristic_column(column);
        ASSERT_EQ(speeds.size(), 6);
        EXPECT_FALSE(show("n", name));
        Picture(screen.block).save(format("diagram-%s-from-its-table-%s", name, engine.name.data()));
        // Exact equality is meant: the curve has to use the numbers as the table prints them,
        // rounded, and not the ones they were calculated from.
        EXPECT_EQ(cached(0), speeds);
        EXPECT_EQ(cached(1), values);

        const auto share = [&](int axis, double value) {
            const Axis& scale = diagram.axes[axis];
            // Uses the limits that `show` has just worked out, so it must be called after it.
            return (value - scale.Min) / (scale.Max - scale.Min);
        };
        for (std::size_t point = 0; point < speeds.size(); ++point) {
            EXPECT_TRUE(curve_passes(share(0, speeds[point]), share(1, values[point]))) << point;
        }
    }
}

// The table holds three pairs of columns to a row, and a block of rows for each cylinder under its title row.
TEST_F(Drawing, ThePressureOfTheIndicatorDiagramsTableDrawsItsFirstCylinder) {
    ASSERT_EQ(workspace.run("enginecalc", {"calc", "--indicator"}).exit_code, 0);
    std::vector<double> angles, pressures;
    const std::string table = read_required_file(DataKey::current().result_file("ind6"));
    const std::vector<std::string_view> lines = split_lines(table);
    auto row =
        std::ranges::find_if(lines, [](std::string_view line) { return line.find("Цилиндр # 1"_cp) != line.npos; });
    // Starts below the title row of cylinder 1 and stops at that of cylinder 2. The lines between
    // have to be rows of numbers: a missing cell makes `at` throw, and a cell that is no number
    // makes `value` throw.
    for (++row; row != lines.end() && row->find("Цилиндр # 2"_cp) == row->npos; ++row) {
        const std::vector<std::string_view> cells = split_fields(*row, U'│'_cp);
        angles.push_back(parse_number(cells.at(1)).value());
        pressures.push_back(parse_number(cells.at(2)).value());
    }
    // Guards the loops below, which would pass on an empty table without checking anything.
    ASSERT_EQ(angles.size(), 240);

    EXPECT_FALSE(show(std::string("|,ПКВ"_cp), std::string("pi,МПа"_cp)));
    Picture(screen.block).save("diagram-indicator-pressure-from-its-table");
    EXPECT_EQ(cached(0), angles);
    EXPECT_EQ(cached(1), pressures);
    const Axis& x = diagram.axes[0];
    const Axis& y = diagram.axes[1];
    // Every fortieth of the 240 points, six in all, is looked up on the screen.
    for (std::size_t point = 0; point < angles.size(); point += 40) {
        EXPECT_TRUE(
            curve_passes((angles[point] - x.Min) / (x.Max - x.Min), (pressures[point] - y.Min) / (y.Max - y.Min)))
            << angles[point];
    }
}

/// How many pixels of a colour an area of the field holds, in virtual units.
int pixels_of(const Screen& screen, Area area, Colour colour) {
    // The rectangle includes its last row and column, hence the `<=` in both loops.
    const Rect rect = Units(screen).pixels(area);
    int count = 0;
    for (int y = rect.y1; y <= rect.y2; ++y) {
        for (int x = rect.x1; x <= rect.x2; ++x) count += screen.raster.pixel({x, y}) == colour;
    }
    return count;
}

TEST_F(Drawing, ASeriesThatIsNotFoundIsNamedAndLeavesNoLabel) {
    workspace.calculate_all();
    // One colour for each series, so that a pixel tells which one drew it.
    diagram.Color = {Colour::black, Colour::red, Colour::blue, Colour::green, Colour::magenta};
    for (int axis : {1, 2}) {
        diagram.Metka[axis].AddChar('W');
        diagram.Metka[axis].FreeChar.back().color = axis;
    }
    diagram.series[2] = {"Ne", 2};
    const auto [sx, ex, sy, ey] = Area{5, 634, 30, 474};
    // The strips of 80 units beside the left and right edges of the field, where the labels of
    // axes 1 and 2 stand.
    const Area left_labels{sx + 5, sx + 85, sy, ey}, right_labels{ex - 85, ex - 5, sy, ey};

    // A missing vertical series is named in the message, while the others are still drawn: the red
    // label is gone and the blue one stays.
    EXPECT_EQ(show("n", "XYZ"), "Данные не определены: XYZ."_cp);
    Picture(screen.block).save("diagram-with-a-missing-series");
    EXPECT_EQ(pixels_of(screen, left_labels, Colour::red), 0);
    EXPECT_GT(pixels_of(screen, right_labels, Colour::blue), 0);

    diagram.series[3] = {"ABC", 3};
    EXPECT_EQ(show("n", "XYZ"), "Данные не определены: XYZ, ABC."_cp);
    // "N" is not "n". Without its horizontal series the diagram has nothing to draw against, so no
    // name is given and the blue label goes too.
    EXPECT_EQ(show("N", "Me"), "Данные не определены."_cp);
    EXPECT_EQ(pixels_of(screen, right_labels, Colour::blue), 0);

    // With the missing series removed and "Me" in place of "XYZ" the message ends and the red
    // label returns.
    diagram.series[3] = {};
    EXPECT_FALSE(show("n", "Me"));
    EXPECT_GT(pixels_of(screen, left_labels, Colour::red), 0);
}

// The consumption of the speed characteristic has its axis in the lower half of the plot, below that of the torque.
TEST_F(Drawing, EachLabelStandsBesideTheNumbersOfItsAxis) {
    workspace.calculate_all();
    ASSERT_FALSE(ReadDiagram(diagram, 2));
    EXPECT_FALSE(show());
    const Area plot = diagram.plot();
    const Axis& consumption = diagram.axes[diagram.series[2].WhichAxe];
    // An axis that reached the top row would let the checks below pass wherever the label stood.
    ASSERT_LT(consumption.Last, grid_rows);
    // `First` and `Last` count grid rows from the bottom of the plot, so they are taken off its
    // lower edge.
    const int top = plot.ey - plot.height() * consumption.Last / grid_rows;
    const int bottom = plot.ey - plot.height() * consumption.First / grid_rows;
    const Area label_column{diagram.field.ex - 85, diagram.field.ex - 5, diagram.field.sy, diagram.field.ey};
    const Colour colour = diagram.Color[2];
    EXPECT_GT(pixels_of(screen, {label_column.sx, label_column.ex, top, bottom}, colour), 0);
    // Equal counts for the whole column and for the band of the axis mean that no part of the
    // label lies outside the band.
    EXPECT_EQ(pixels_of(screen, label_column, colour),
              pixels_of(screen, {label_column.sx, label_column.ex, top, bottom}, colour));
}

TEST_F(Drawing, EveryInstalledDiagramFindsItsSeriesInBothEngines) {
    // The file is a plain row of records, so its size gives their count; the diagrams are numbered
    // from 1.
    const int count = static_cast<int>(read_required_file(diagram_file).size() / record_size);
    ASSERT_GT(count, 0);
    for (const char* engine : {"diesel-i4", "diesel-v8"}) {
        workspace.load_engine(engine);
        workspace.calculate_all();
        for (int number = 1; number <= count; ++number) {
            ASSERT_FALSE(ReadDiagram(diagram, number));
            EXPECT_FALSE(show());
            // Works both ways: a named series must have been found, and an unnamed one must not
            // count as found.
            for (const Series& series : diagram.series)
                EXPECT_EQ(series.IsData, !series.VariableName.empty()) << number;
            Picture(screen.block).save(format("diagram-%s-%02d", engine, number));
        }
    }
}

}  // namespace
}  // namespace enginecalc::plotex
