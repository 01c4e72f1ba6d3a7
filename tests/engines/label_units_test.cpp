// docs/method.md gives the true unit of the labels that print another: each label that it names stands in a table.
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

/// The rows of the table under the heading, each as its label column.
std::vector<std::string> label_cells(std::string_view document, std::string_view heading) {
    std::vector<std::string> cells;
    bool in_table = false;
    for (const std::string_view line : split_lines(document.substr(document.find(heading)))) {
        if (in_table && !line.starts_with('|')) break;
        if (!line.starts_with("| ")) continue;
        in_table = true;
        // Column two, between the second and the third bar that no backslash escapes.
        std::vector<std::size_t> bars;
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (line[at] == '|' && (at == 0 || line[at - 1] != '\\')) bars.push_back(at);
        }
        if (bars.size() >= 3) cells.emplace_back(line.substr(bars[1] + 1, bars[2] - bars[1] - 1));
    }
    return cells.empty() ? cells : std::vector(cells.begin() + 1, cells.end());  // without the header row
}

/// The quoted texts of a cell, cut at every "...", unescaped.
std::vector<std::string> label_pieces(std::string_view cell) {
    std::vector<std::string> pieces;
    for (std::size_t open = cell.find('"'); open != cell.npos; open = cell.find('"', cell.find('"', open + 1) + 1)) {
        std::string quoted(cell.substr(open + 1, cell.find('"', open + 1) - open - 1));
        for (std::size_t escape; (escape = quoted.find("\\|")) != quoted.npos;) quoted.erase(escape, 1);
        for (std::size_t start = 0; start <= quoted.size();) {
            const std::size_t end = std::min(quoted.find("...", start), quoted.size());
            if (const std::string_view piece = trimmed(std::string_view(quoted).substr(start, end - start));
                !piece.empty()) {
                pieces.emplace_back(piece);
            }
            start = end + 3;
        }
    }
    return pieces;
}

TEST(MethodsLabelList, NamesOnlyLabelsThatTheTablesPrint) {
    const Workspace workspace;
    workspace.calculate_all();
    ASSERT_EQ(workspace.run("indicator", {"5"}).exit_code, 0) << "which the whole chain leaves out";
    std::string tables;
    for (const std::string& name : list_directory("result")) tables += to_utf8(read_file("result/" + name).value());

    const std::vector<std::string> cells =
        label_cells(read_file(SOURCE_DIR "/docs/method.md").value(), "## Labels and their true units");
    EXPECT_GT(cells.size(), 20U);
    for (const std::string& cell : cells) {
        const std::vector<std::string> pieces = label_pieces(cell);
        EXPECT_FALSE(pieces.empty()) << cell;
        for (const std::string& piece : pieces) EXPECT_THAT(tables, HasSubstr(piece)) << cell;
    }
}

}  // namespace
}  // namespace enginecalc::test
