/*
 * Checks how `read_result_table` finds a table drawn with box characters in a text, splits it into
 * header and body, and treats a double rule. The tables are either generated with rules at chosen
 * lines or spelled out, and the expected rows are compared character for character in the code
 * page.
 */
#include "ui/kit/result_table.hpp"

#include <gmock/gmock.h>

#include "platform/code_page.hpp"

namespace enginecalc::test {
namespace {

using ::testing::ElementsAre;

/// A table of so many lines, with rules at the given lines, counted from 1.
std::string table_with_rules(int line_count, const std::vector<int>& rules) {
    std::string text("┌──┐\r\n"_cp);
    for (int line = 2; line < line_count; ++line)
        text += std::ranges::count(rules, line) ? "├──┤\r\n"_cp : "│  │\r\n"_cp;
    return text.append("└──┘\r\n"_cp);
}

TEST(ResultTable, TheHeaderEndsAtTheLastRuleInSightThatLeavesRoomForTheBody) {
    const struct {
        int lines;
        std::vector<int> rules;
        std::size_t header;
    } cases[] = {
        {40, {3}, 3},     {40, {3, 6}, 6},   {80, {3, 78}, 3}, {40, {3, 16}, 16}, {40, {3, 17}, 3},
        {40, {3, 21}, 3}, {21, {3, 20}, 20}, {3, {}, 0},       {40, {21}, 0},     {40, {30}, 0},
    };
    for (const auto& [lines, rules, header] : cases) {
        const auto table = read_result_table(table_with_rules(lines, rules), 0, DoubleRule::closes_table).value();
        EXPECT_EQ(table.header.size(), header) << lines << " lines, " << ::testing::PrintToString(rules);
        // No line may be lost or counted twice in the split.
        EXPECT_EQ(table.body.size(), lines - header);
    }
}

TEST(ResultTable, TablesAreCountedByTheirTopLinesAndMustBeClosed) {
    // The corner inside the second line does not start a table, as it is not at the line's
    // beginning. That leaves three: index 1 is the one read, index 2 has no bottom line and is
    // refused, and 3 does not exist.
    constexpr std::string_view file = "┌┐\n│ ┌ │\n└┘\n   \n┌──┐\n├──┤\n│ 12345 │\n││\n└──┘\n┌──┐\n│  │\n"_cp;
    const auto second = read_result_table(file, 1, DoubleRule::kept).value();
    EXPECT_THAT(second.body, ElementsAre("│ 12345 │"_cp, "││"_cp, "└──┘"_cp));
    // The widest line counts, here the row with 12345, not the four characters of the top line.
    EXPECT_EQ(second.width(), 9);
    for (int index : {-1, 2, 3}) EXPECT_FALSE(read_result_table(file, index, DoubleRule::kept)) << index;
}

TEST(ResultTable, WhatFollowsADoubleRuleNeverChangesTheNumbersOfTheRowsAboveIt) {
    const auto body = [](DoubleRule rule) {
        return read_result_table("┌─┐\n├─┤\n│a│\n╞═╪═╡═\n├─┤\n└─┘\n"_cp, 0, rule).value().body;
    };
    // Closing turns the double rule into the bottom line and drops what follows. The crossing and
    // the stroke beyond the right edge stay as they were.
    EXPECT_THAT(body(DoubleRule::closes_table), ElementsAre("│a│"_cp, "└─╪─┘═"_cp));
    EXPECT_THAT(body(DoubleRule::made_single), ElementsAre("│a│"_cp, "├─╪─┤═"_cp, "├─┤"_cp, "└─┘"_cp));
    EXPECT_THAT(body(DoubleRule::kept), ElementsAre("│a│"_cp, "╞═╪═╡═"_cp, "├─┤"_cp, "└─┘"_cp));
}

}  // namespace
}  // namespace enginecalc::test
