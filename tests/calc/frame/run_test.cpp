/*
 * Tests how calculations are run and how their tables are printed. Most of the Run tests work in a
 * Workspace: they set inputs, start programs by name, and compare exit codes, messages, stored
 * values and tables with those from before. One drives enginecalc::Run directly to count how often
 * computed arrays are worked out between writing and commit. The Report tests need no Workspace;
 * they compare printed text, either with a drawn table or between the two ways of printing a row.
 */
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <tuple>

#include "calc/frame/catalogue.hpp"
#include "calc/frame/report.hpp"
#include "calc/frame/run.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

// A sound run comes first, to leave a table and a power to compare with. The cases then fail at
// two stages: 0 and NAN are refused as inputs, while 1e-20 and 1e26 pass as inputs and are refused
// for the stroke that comes of them, infinite or zero.
TEST(Run, AFailureChangesNeitherTheResultsNorTheTable) {
    const std::tuple<Identifier, float, const char*> cases[] = {
        {"AB0016", 0, "Недопустимое значение AB0016 = 0; допустимо: число больше 0"},
        {"AB0017", NAN, "Недопустимое значение AB0017 = nan"},
        // A stroke that is no number, or of 0, which every reader of it refuses, is refused where it is made.
        {"AB0016", 1e-20,
         "Результат AB0026 не является конечным числом; он получен из AB0025 = 8.69, AB0015 = 4, AB0016 = 1e-20"},
        {"AB0016", 1e26,
         "Результат AB0026 = 0 недопустим (допустимо: число больше 0); он получен из AB0025 = 8.69, AB0015 = 4, "
         "AB0016 = 1e+26"},
    };
    for (const auto& [id, value, message] : cases) {
        const Workspace workspace;
        workspace.calculate({"techspec"});
        const std::string table = workspace.table("AB");
        const float power = workspace.get("AB0019");

        // AB0002 is set together with the bad value, and the table and AB0019 must still be those
        // of the earlier run.
        workspace.set({{"AB0002", 100}, {id, value}});
        EXPECT_THAT(workspace.refusal("techspec"), HasSubstr(message));
        EXPECT_EQ(workspace.table("AB"), table);
        EXPECT_EQ(workspace.get("AB0019"), power);
    }
}

// Arrays are checked many values at a time: a value that is no number is found wherever it lies.
TEST(Run, AnArrayWithAValueThatIsNotFiniteIsRefusedWhereverItLies) {
    const Workspace workspace;
    workspace.load_engine("diesel-i4");
    workspace.calculate({"techspec", "thermal 1"});
    const std::vector<float> pressures = workspace.get_array("PIN100");
    const std::string table = workspace.table("dd");
    // 15 and 16 lie on either side of a multiple of 16, and so do 703 and 704 = 44 * 16; 0 and 719
    // are the ends of the cycle.
    for (const std::size_t at : {0UL, 5UL, 15UL, 16UL, 401UL, 703UL, 704UL, 719UL}) {
        for (const float value : {NAN, INFINITY, -INFINITY}) {
            // A fresh copy for each case keeps the spoilt values to one at a time.
            std::vector<float> spoilt = pressures;
            spoilt.at(at) = value;
            workspace.set_array("PIN100", spoilt);
            EXPECT_THAT(workspace.refusal("dynamics"), HasSubstr("Недопустимое значение PIN100 = ")) << at;
        }
    }
    EXPECT_EQ(workspace.table("dd"), table);
    // With the sound pressures back the same program must run, so the refusals have left nothing
    // behind that stops it.
    workspace.set_array("PIN100", pressures);
    workspace.calculate({"dynamics"});
}

// Computed arrays are not held: every computation must give what the first gave, wherever it is needed.
TEST(Run, ComputedArraysAreReadAndStoredAsFirstComputedAndAddedInTheOrderOfTheirWrites) {
    const Workspace workspace;
    const Identifier order[] = {"DZ0106", "PGZ101", "PJ0101", "DZ0107", "PSM101"};
    // Dividing by 8 keeps the values exact in a float, so they can be compared for equality: array
    // 1 at 719 gives 1719 / 8 = 214.875.
    const auto expected = [](int array, int at) { return static_cast<float>(1000 * array + at) / 8; };
    // The Store is a temporary that is gone at the end of this line, so it is not open while the
    // run below writes.
    const std::size_t records = Store(StoreVariant::c, DataKey::current(), File::Mode::read).directory().size();
    int computations = 0;
    // The spans handed to the run point into these vectors. They live outside the lambda so that
    // the spans outlast its call; the next computation overwrites them.
    std::vector<std::vector<float>> computed;
    const auto compute = [&](int first, int count) {
        // first and count are captured by value because the returned lambda is called after
        // compute has returned, as late as in commit; references to its parameters would dangle.
        return [&, first, count](std::vector<std::span<const float>>& arrays) {
            ++computations;
            computed.assign(count, std::vector<float>(cycle_degrees));
            for (int array = 0; array < count; ++array) {
                for (int at = 0; float& value : computed[array]) value = expected(first + array, at++);
                arrays.emplace_back(computed[array]);
            }
        };
    };
    {
        // The block ends the run and its window before the results are read back.
        WaitWindow window;
        enginecalc::Run run(window, 0);
        run.write_value(order[0], 6);
        // Takes PGZ101 and PJ0101 as one group from a single computation; PSM101 below is a group
        // of its own.
        const auto arrays = run.write_computed(std::span(order).subspan(1, 2), cycle_degrees, compute(0, 2));
        ASSERT_EQ(arrays.size(), 2U);
        EXPECT_EQ(arrays[1][719], expected(1, 719));
        run.write_value(order[3], 7);
        run.write_computed(std::span(order).subspan(4, 1), cycle_degrees, compute(2, 1));
        // Writing has computed each of the two groups once.
        EXPECT_EQ(computations, 2);
        // Reading PJ0101 back works its group out again, which brings the count to 3.
        EXPECT_EQ(run.read_array(order[2])[5], expected(1, 5));
        EXPECT_EQ(computations, 3);
        // A name can be written once in a run: PGZ101 is already there as a computed array, and
        // DZ0106 in the next line as a value.
        EXPECT_THROW(run.write_array(order[1], std::vector<float>(cycle_degrees)), std::logic_error);
        EXPECT_THROW(run.write_computed(std::span(order).first(1), 1, compute(0, 1)), std::logic_error);
        run.commit("dd");
        // Between the read and the end of the commit the count rises from 3 to 5, by as many as
        // there are groups.
        EXPECT_EQ(computations, 5);
    }
    for (int array = 0; array < 3; ++array) {
        std::vector<float> values(cycle_degrees);
        for (int at = 0; float& value : values) value = expected(array, at++);
        // Positions 0 and 3 of order are single values, so arrays 0 and 1 are found at positions 1
        // and 2, and array 2 at position 4.
        EXPECT_EQ(workspace.get_array(order[array < 2 ? array + 1 : 4]), values) << array;
    }
    EXPECT_EQ(workspace.get("DZ0107"), 7);
    const Store store(StoreVariant::c, DataKey::current(), File::Mode::read);
    const Directory& directory = store.directory();
    // All five names are new records and stand at the end of the directory in the order of the
    // writes, with the single values between the arrays.
    ASSERT_EQ(directory.size(), records + std::size(order));
    for (std::size_t k = 0; k < std::size(order); ++k) {
        EXPECT_EQ(directory.record(directory.size() - std::size(order) + k).name, order[k]) << k;
    }
}

TEST(Run, AComputedArrayThatIsNotFiniteStopsTheRunByItsName) {
    const Workspace workspace;
    workspace.load_engine("diesel-i4");
    workspace.calculate({"techspec", "thermal 1", "dynamics"});
    const std::string table = workspace.table("dd");
    const std::vector<float> forces = workspace.get_array("PJ0101");
    // A pressure that a float holds gives a gas force that it does not; the forces are written from the gas force on.
    std::vector<float> pressures = workspace.get_array("PIN100");
    // The largest float is about 3.4e38, so this pressure passes the check of the inputs, and the
    // overflow first shows in PGZ101.
    pressures.at(400) = 3e38F;
    workspace.set_array("PIN100", pressures);
    EXPECT_THAT(workspace.refusal("dynamics"),
                HasSubstr("Результат PGZ101 не является конечным числом; проверьте исходные данные"));
    EXPECT_EQ(workspace.table("dd"), table);
    EXPECT_EQ(workspace.get_array("PJ0101"), forces);
}

TEST(Run, ATableThatCannotBeWrittenIsAFailure) {
    const Workspace workspace;
    // A directory under the name of the table's file makes it impossible to open that file for
    // writing.
    ASSERT_TRUE(make_directory("result/demoAB.res"));
    EXPECT_THAT(workspace.refusal("techspec"), HasSubstr("result/demoAB.res"));
}

// Goes through the table of calculations, so a program added there is tested as well. The message
// must be followed by a blank line and the usage, on the error side and not on standard output.
TEST(Run, ACommandLineThatTheProgramCannotUseIsRefusedWithItsUsage) {
    const Workspace workspace;
    for (const Calculation& calculation : calculations) {
        const std::string name(calculation.name);
        const bool takes_regime = calculation.regimes == Regimes::one_per_run;
        // A regime is refused with a code of its own where that differs from a normal run's.
        const int regime_code = calculation.exit_code == 1 ? 2 : 1;
        // The first argument that has no use is reported: zzz after a valid regime 1, but the 1
        // itself where the program takes no regime.
        const std::string unused = takes_regime ? "zzz" : "1";
        std::vector<std::tuple<Arguments, std::string, int>> cases = {
            {{"1", "zzz"}, "Лишний аргумент \"" + unused + "\": программа его не использует", 2}};
        if (takes_regime) {
            cases.push_back({{}, "Не задан номер режима: нужен аргумент от 1 до 6", regime_code});
            // Besides numbers outside 1 to 6, these are texts that a lenient conversion would take
            // for a number, such as 1.5 and 5x.
            for (const char* regime : {"0", "7", "9", "x", "-1", "1.5", "", "5x"}) {
                cases.push_back({{regime},
                                 "Неверный номер режима \"" + std::string(regime) + "\": нужен аргумент от 1 до 6",
                                 regime_code});
            }
        } else {
            cases.push_back({{"zzz"}, "Лишний аргумент \"zzz\": программа его не использует", 2});
        }
        for (const auto& [arguments, message, code] : cases) {
            const Outcome outcome = workspace.run(name, arguments);
            EXPECT_EQ(outcome.exit_code, code) << name << ' ' << arguments.size();
            EXPECT_EQ(outcome.standard_output, "");
            EXPECT_THAT(outcome.output, HasSubstr(message + "\n\n" + name + (takes_regime ? " РЕЖИМ: " : ": ") +
                                                  std::string(calculation.title)))
                << name;
        }
    }
    // None of the refused runs may have left a table.
    EXPECT_THAT(list_directory("result"), ::testing::IsEmpty());
}

TEST(Run, InputsThatTheMethodCannotCalculateAreRefusedByEveryProgramThatReadsThem) {
    const std::string four_strokes = "; допустимо: 4; комплекс рассчитывает только четырехтактные двигатели";
    const std::string fuels = "; допустимо: 1 (бензин) или 2 (дизельное топливо)";
    const std::vector<std::string> stroke_readers = {"techspec", "valvedyn", "valvespring", "thermal 1", "speedchar"};
    const std::vector<std::string> fuel_readers = {"thermal 1", "indicator 1", "speedchar"};
    const std::tuple<Identifier, float, std::string, std::vector<std::string>> cases[] = {
        {"AB0005", 2, "AB0005 = 2" + four_strokes, stroke_readers},
        {"AB0005", 3, "AB0005 = 3" + four_strokes, stroke_readers},
        {"AB0005", 6, "AB0005 = 6" + four_strokes, {"techspec"}},
        {"AB0005", 4.5, "AB0005 = 4.5" + four_strokes, {"techspec"}},
        {"AA0001", 0, "AA0001 = 0" + fuels, fuel_readers},
        {"AA0001", 3, "AA0001 = 3" + fuels, fuel_readers},
        {"AA0001", 1.5, "AA0001 = 1.5" + fuels, fuel_readers},
    };
    const Workspace workspace;
    workspace.calculate_all();
    for (const auto& [id, value, message, readers] : cases) {
        // Loading the engine again undoes the bad value of the case before, so that the message
        // can name this one.
        workspace.load_engine("diesel-i4");
        workspace.set(id, value);
        for (const std::string& command : readers) {
            EXPECT_THAT(workspace.refusal(command), HasSubstr("Недопустимое значение " + message)) << command;
        }
    }
    // A petrol engine is still calculated.
    workspace.load_engine("diesel-i4");
    workspace.set("AA0001", 1);
    workspace.calculate({"thermal 1", "indicator 1", "speedchar"});
}

// A joint depends on the column edges on both sides of the rule. The edges of {1, 1, 3} lie after
// 1 and 3 characters, and that of {3, 3} after 3, so the first rule has ┬ at 1, where an edge
// begins, and ┼ at 3, where one goes on. Under {5, 1} both edges end in ┴ and a new one begins at
// 5. The widths and the lines between them add up to 7 in every case.
TEST(Report, RulesJoinTheColumnsAboveAndBelow) {
    Report report;
    report.open_table("│ Итог  │", {3, 3});
    report.rule({1, 1, 3});
    report.rule({5, 1});
    report.close_table();
    EXPECT_EQ(to_utf8(report.text()),
              "┌───────┐\r\n"
              "│ Итог  │\r\n"
              "├───┬───┤\r\n"
              "├─┬─┼───┤\r\n"
              "├─┴─┴─┬─┤\r\n"
              "└─────┴─┘\r\n");
}

TEST(Report, RowsKeepTheWidthOfTheirColumns) {
    Report report;
    report.open_table("│ Силы │", {6, 9});
    report.line("│ a [-] │  %6.2f  │", -1234.5);     // takes the blanks on the left first
    report.line("│ b [-] │  %6.2f  │", -12345.5);    // then those on the right
    // Printed with two decimals this has ten characters for a column of nine, so one decimal goes:
    // -123456.5.
    report.line("│ b [-] │  %6.2f  │", -123456.46);  // then decimals, rounding what is left
    // Without any decimals there are still ten characters, so the row runs one past the frame
    // rather than lose a digit.
    report.line("│ c [-] │ %6.2f │", -123456789.0);  // and is kept whole when it cannot fit
    report.line("│ d │ %.3g │", 0.5);                // short cells are padded
    report.line("│ Всего %d │", 2);                  // a row across the columns too
    report.close_table();
    EXPECT_EQ(to_utf8(report.text()),
              "┌────────────────┐\r\n"
              "│ Силы           │\r\n"
              "├──────┬─────────┤\r\n"
              "│ a [-]│ -1234.50│\r\n"
              "│ b [-]│-12345.50│\r\n"
              "│ b [-]│-123456.5│\r\n"
              "│ c [-]│-123456789│\r\n"
              "│ d    │ 0.5     │\r\n"
              "│ Всего 2        │\r\n"
              "└──────┴─────────┘\r\n");
}

// The text ends in a line break, so the last entry is empty. The separator is a string_view
// because a bare literal, taken as a range, would include its terminating zero and match nothing.
std::vector<std::string> lines_of(const Report& report) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(to_utf8(report.text()), std::string_view("\r\n"))) {
        lines.emplace_back(line.begin(), line.end());
    }
    return lines;
}

// A row taken apart must read as the general way prints it, which finds every conversion and fits every cell on its
// own, and one that cannot be taken apart, or is printed outside a table, goes the general way.
TEST(Report, RowsTakenApartReadAsTheGeneralWayPrintsThem) {
    // Prints the rows by both ways, first outside a table and then within one, expects the same
    // lines, and returns those of the general way for a closer look.
    const auto tables = [](const auto& pattern, const auto&... rows) {
        // The lambda is called on the spot, just to recover the argument types of the pattern,
        // which Report::row is given explicitly.
        const auto row = [&]<class... Args>(const FormatLiteral<Args...>&) {
            return Report::row<Args...>(pattern);
        }(pattern);
        std::array<std::vector<std::string>, 2> printed;
        // false and true serve as the indices 0 and 1 of printed.
        for (bool taken_apart : {false, true}) {
            Report report;
            const auto print = [&](const auto&... figures) {
                if (taken_apart) {
                    report.line(row, figures...);
                } else {
                    report.line(pattern, figures...);
                }
            };
            (std::apply(print, rows), ...);  // outside a table
            report.open_table("│ Итог │", {6, 10, 5});
            (std::apply(print, rows), ...);
            printed[taken_apart] = lines_of(report);
        }
        EXPECT_EQ(printed[true], printed[false]) << pattern.view();
        return printed[false];
    };
    struct Case {
        // All figures are doubles, even those for %d, so that one type holds every case.
        Format<double, double, double> pattern;
        std::array<double, 3> figures;
    };
    const Case cases[] = {
        {"│ %3d │ %8.6f │ %d │", {359, 0.1234565, -0.9}},
        {"│ %3d │ %8.6f │ %d │", {-1e20, -0.0000004, 123456789}},        // too wide: a whole number stays whole
        {"│%5.2f│%-6.3f│%+4.0f│", {0.125, -0.0004, -0.5}},               // ties to even, a zero without its sign
        {"│%6.2f│ %5.3e │ %.3g%% │", {-123456.46, -0.00012345, 1e-20}},  // gives up decimals where it does not fit
        {"│ %4.1f │ %08.3f │ % .2g │", {1e30, -2.5, -0.0}},
        {"│ Всего %d и %.1f из %g │", {2, 2.25, 1e30}},  // across the columns
    };
    for (const auto& [pattern, figures] : cases) {
        const auto [a, b, c] = figures;
        // The second row moves the figures on by one place, so that each conversion also meets a
        // figure chosen for another.
        tables(pattern, std::tuple(a, b, c), std::tuple(-c, a, b));
    }
    const Format<std::string_view, std::string_view, std::string_view> texts = "│ %s │ %-3s │ %5s │";
    EXPECT_EQ(tables(texts, std::tuple("а"_cp, "бв"_cp, "где"_cp), std::tuple("ж"_cp, "зий"_cp, "клмнопрс"_cp))[6],
              "│ ж    │ зий      │клмнопрс│");
    // More cells, and more conversions, than a row taken apart has room for.
    const Format<double> cells = "│%.0f│ 1│ 2│ 3│ 4│ 5│ 6│ 7│ 8│ 9│10│11│12│13│14│15│16│";
    tables(cells, std::tuple(0.5), std::tuple(-7.0));
    const Format<double> conversions = "│ %g %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%% │";
    tables(conversions, std::tuple(0.25), std::tuple(-1e-7));
}

// Covers both ways of printing: infinity by the general way outside a table, NAN by a row taken
// apart within one. The failure must carry the row's label, so that the reader knows which figure
// is meant.
TEST(Report, NamesTheRowOfANumberThatIsNotFinite) {
    EXPECT_THAT([] { Report().line("│ Запас │ %6.2f │", INFINITY); },
                ::testing::ThrowsMessage<Failure>(HasSubstr("Запас")));
    EXPECT_THAT(
        [] {
            Report report;
            report.open_table("│ Итог │", {7, 8});
            report.line(Report::row<double>("│ Запас │ %6.2f │"), NAN);
        },
        ::testing::ThrowsMessage<Failure>(HasSubstr("Запас")));
}

}  // namespace
}  // namespace enginecalc
