// What the seven programs have in common: the shape of their tables and their way of refusing.
#include "calc/frame/catalogue.hpp"
#include "platform/code_page.hpp"
#include "platform/file.hpp"
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::systems {
namespace {

using namespace test;

TEST(Systems, EveryTableLineHas69Columns) {
    const Workspace workspace;
    for (const char* name : {"pinbearing", "mainbearing", "oilpump", "centrifuge", "cooling", "coolpump", "coolair"}) {
        workspace.calculate({name});
        const std::string file =
            read_required_file("result/demo" + std::string(find_calculation(name)->suffix) + ".res");
        // Two lower left corners mean that the result file holds exactly two closed frames.
        EXPECT_EQ(std::ranges::count(file, U'└'_cp), 2) << name;
        for (std::string_view line : split_lines(file)) {
            // The file stays in its code page, where a character is one byte, so size() counts
            // columns; in UTF-8 the frame lines would come out longer. Empty lines are allowed.
            EXPECT_TRUE(line.empty() || line.size() == 69) << name << ": " << to_utf8_with_signs(line);
        }
    }
}

TEST(Systems, RefuseAnImpossibleDesignByNameAndKeepTheTable) {
    struct Case {
        const char* program;
        std::vector<std::pair<Identifier, float>> changes;
        // A part of the refusal's text, mostly the identifier with the offending value.
        const char* message;
    };
    // The changes of a case are made together, since some values become impossible only beside
    // another. The value named need not be the one changed: GAA000 = 0 is refused as GAA020 = 0.
    const Case cases[] = {
        {"pinbearing", {{"CD0040", 7}}, "CD0040 = 7"},
        {"pinbearing", {{"CD0041", 5}}, "CD0041 = 5"},
        {"mainbearing", {{"AA0002", 2}, {"CD0041", 3}}, "CD0041 = 3"},
        {"pinbearing", {{"CD0000", 2}, {"CD0006", 180}}, "CD0006 = 180"},
        {"pinbearing", {{"CD0029", 0}, {"CD0030", 0}}, "CD0030 = 0"},
        {"pinbearing", {{"RSS514", 400}}, "RSS514 = 400"},
        {"mainbearing", {{"RKS513", 900}}, "за пределами аппроксимаций"},
        {"oilpump", {{"FA0004", 0}}, "FA0004 = 0"},
        {"centrifuge", {{"FC0004", 1}}, "FC0004 = 1"},
        {"cooling", {{"GAA000", 2}}, "GAA000 = 2"},
        {"cooling", {{"GAA000", 0}}, "GAA020 = 0"},
        {"cooling", {{"GAA021", 1}}, "GAA021 = 1"},
        {"cooling", {{"GAA021", 240}, {"GAA022", 1}}, "нет зазора"},
        {"cooling", {{"GAA021", 400}}, "GAA021 = 400"},
        {"cooling", {{"GAA019", 4}}, "GAA019 = 4"},
        {"cooling", {{"GAA018", 1.5}}, "GAA018 = 1.5"},
        {"cooling", {{"GAA006", 50}}, "температурный напор"},
        {"coolair", {{"GAC003", 600}}, "GAC003 = 600"},
        {"coolpump", {{"GAB007", 9}}, "GAB007 = 9"},
        {"coolpump", {{"GAB008", 25}}, "GAB008 = 25"},
        {"coolpump", {{"GAB015", 22}}, "GAB015 = 22"},
    };
    for (const auto& [program, changes, message] : cases) {
        SCOPED_TRACE(message);
        // A new workspace for each case keeps the changes of one from causing the refusal of the
        // next.
        const Workspace workspace;
        const std::string_view suffix = find_calculation(program)->suffix;
        // This run on the unchanged defaults must succeed first, as it makes the table that the
        // refused run could damage.
        workspace.calculate({program});
        const std::string table = workspace.table(suffix);
        workspace.set(changes);
        EXPECT_THAT(workspace.refusal(program), HasSubstr(message));
        // Compares the whole text, so a refused program may neither empty the earlier table nor
        // write a part of a new one.
        EXPECT_EQ(workspace.table(suffix), table);
    }
}

}  // namespace
}  // namespace enginecalc::systems
